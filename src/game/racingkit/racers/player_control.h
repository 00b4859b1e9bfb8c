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
    bool mobile() const;

    COMPONENT(PlayerControl, FIELDS(inputType, mobileSteerType, autoAcceleration), OPERATIONS(Respawn))

private:
    void onStart() override;
    void onUpdate() override;

    Ref<InputManager> input_;
    AnyVehicle vehicle_;
};

}  // namespace vesk::NOVK
