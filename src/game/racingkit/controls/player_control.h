#pragma once

#include "game/racingkit/controls/input_manager.h"

namespace vesk::NOVK {

/// Drives the player's kit vehicle from the keys, the gamepad or the screen, except while the computer does.
class PlayerControl final : public Component {
public:
    enum class InputTypes { Desktop, Mobile, Automatic };  ///< the last is `Mobile` on a touch screen
    enum class MobileSteerType { TiltToSteer, TouchSteer };

    InputTypes inputType = InputTypes::Automatic;
    MobileSteerType mobileSteerType = MobileSteerType::TiltToSteer;
    bool autoAcceleration = false;

    void SendInputs(DrivingInputs inputs, bool nitro);
    void Respawn();

    COMPONENT(PlayerControl, FIELDS(inputType, mobileSteerType, autoAcceleration), OPERATIONS(Respawn))

private:
    void onStart() override;
    void onUpdate() override;
    bool mobile() const;

    Ref<InputManager> input_;
    AnyVehicle vehicle_;
};

/// Shows the touch or the tilt panel, as the player has chosen, and binds its buttons.
class MobileControlManager final : public Component {
public:
    Ref<Node> touchPanel, tiltPanel;
    Ref<Node> gauges;  ///< they make room for the pedals
    Vec3 gaugesShift;
    Ref<PlayerControl> playerControl;

    void UpdateControls(PlayerControl& control);
    void SetMobileUiButtons();

    COMPONENT(MobileControlManager, FIELDS(touchPanel, tiltPanel, gauges, gaugesShift))

private:
    void onCreate() override;
    void bind(UIButton& button, InputManager::MobileInput& slots);
    void click(UIButton::ButtonAction action) const;
};

}  // namespace vesk::NOVK
