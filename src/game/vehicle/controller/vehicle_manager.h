#pragma once

#include "game/vehicle/controller/recorder.h"

namespace vesk {

/// What the vehicle manager needs of the camera that follows the player.
class CarCamera : public Component {
public:
    virtual void SetTarget(KVT_CarControllerV3& car) = 0;
    virtual void SetToTPS() = 0;
    virtual void SetToFPS() = 0;
    virtual void ChangeCamera() = 0;
};

/// A camera announces itself here: `game().shared<CameraEvents>()`.
struct CameraEvents {
    Signal<CarCamera&> OnHVNCameraSpawned;
};

/// What the vehicle manager needs of the dashboard.
class CarDashboard : public Component {
public:
    enum class DisplayType { Full, Customization, TopButtonsOnly, Off, tachoOnly };
    DisplayType displayType = DisplayType::Full;

    COMPONENT(CarDashboard, FIELDS(displayType))
};

/// Knows which car the player drives in this scene, and which camera and dashboard go with it.
class KVT_SceneManager final : public Component {
public:
    static KVT_SceneManager& Instance(Game& game);  ///< made if the scene has none

    Ref<KVT_CarControllerV3> activePlayerVehicle;
    Ref<CarCamera> activePlayerCamera;
    Ref<CarDashboard> activePlayerCanvas;
    Ref<KVT_Recorder> recorder;
    std::vector<Ref<KVT_CarControllerV3>> allVehicles;
    bool registerFirstVehicleAsPlayer = false;
    bool disableUIWhenNoPlayerVehicle = false;
    Signal<> OnVehicleChanged;

    void RegisterPlayer(KVT_CarControllerV3& car, std::optional<bool> controllable = {},
                        std::optional<bool> engineOn = {});
    void DeRegisterPlayer() { activePlayerVehicle = {}; }

    // Each does nothing without a camera.
    void SetToTPS();
    void SetToFPS();
    void ChangeCamera();

    COMPONENT(KVT_SceneManager,
              FIELDS(activePlayerVehicle, registerFirstVehicleAsPlayer, disableUIWhenNoPlayerVehicle),
              OPERATIONS(DeRegisterPlayer, SetToTPS, SetToFPS, ChangeCamera))

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void readKeys();
    void setSlowMotion(bool on);

    Ref<KVT_CarControllerV3> lastActivePlayerVehicle_;
    std::optional<float> orgTimeScale_;  // while in slow motion
};

}  // namespace vesk
