#pragma once

#include "game/vehicle/controller/car.h"

namespace vesk {

/// A button of the driving canvas, or the automatic gearbox's slider.
class KVT_UIDashboardButton final : public Component {
public:
    enum class ButtonType {
        Start,
        ABS,
        ESP,
        TCS,
        SH,
        Headlights,
        LeftIndicator,
        RightIndicator,
        HazardLights,
        Gear,
        Low,
        Med,
        High,
        GearUp,
        GearDown,
        SlowMo,
        Record,
        Replay,
        Neutral,
        ChangeCamera,
        RestartLevel,
        RestartHard,
        Settings
    };
    ButtonType _buttonType = ButtonType::Start;
    int gearDirection = 2;  ///< the slider's stop: 0 neutral, 1 reverse, 2 drive

    void OnClicked();
    void ChangeGear(float stop);

    COMPONENT(KVT_UIDashboardButton, FIELDS(_buttonType, gearDirection), OPERATIONS(OnClicked, ChangeGear))

private:
    void onEnable() override;
    Ref<KVT_CarControllerV3> playersCar() const;
    bool* switchOf(KVT_CarControllerV3& car) const;
    void workCar(KVT_CarControllerV3& car);
    void workScene();
    void refreshLook(KVT_CarControllerV3& car);
};

/// Removes the camera button where the view is not the player's to choose.
class DestroyCameraButton final : public Component {
public:
    COMPONENT(DestroyCameraButton)

private:
    void onEnable() override;
};

}  // namespace vesk
