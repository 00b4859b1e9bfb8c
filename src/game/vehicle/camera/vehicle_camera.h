#pragma once

#include "engine/render/camera.h"
#include "game/vehicle/camera/camera_mounts.h"
#include "game/vehicle/camera/sightline.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

/// The player's camera. It circles the car until the first key, then follows it in the chosen view.
class KVT_Camera final : public CarCamera {
public:
    enum class CameraMode { TPS, FPS, PPS, WHEEL, FIXED, CINEMATIC, TOP };

    Ref<KVT_CarControllerV3> playerCar;
    Ref<Camera> thisCam;
    Ref<Node> pivot;       ///< between this node and the lens; it carries the crash shake
    Ref<Node> underwater;  ///< the overlay
    bool isRendering = true;
    bool startingCamera = true;  ///< the opening view and the controls are still to come
    bool alwaysCinema = false;   ///< nobody drives: no controls, and it circles for good
    bool st = false;             ///< the first key has ended the opening view
    bool und = false;            ///< forces the overlay
    float waterLevel = 0;
    float playerSpeed = 0;  ///< km/h, eased

    // The views on offer.
    CameraMode cameraMode = CameraMode::TPS;
    bool useHoodCameraMode = true, usePassagerCameraMode = true, useWheelCameraMode = true;
    bool useFixedCameraMode = true, useCinematicCameraMode = true;
    bool useAutoChangeCamera = false;
    bool useOcclusion = true;
    LayerMask occlusionLayerMask;

    // Fields of view, in degrees.
    float targetFieldOfView = 60;
    float TPSMinimumFOV = 50, TPSMaximumFOV = 70, underwaterFOV = 35;
    float hoodCameraFOV = 60, passagerCameraFOV = 60, wheelCameraFOV = 60;

    // From behind.
    bool TPSAutoFocus = true;  ///< the car says how far and how high
    float TPSDistance = 6, TPSHeight = 2;
    float TPSDistance2 = 6;  ///< where the zoom is going
    float TPSRotationDamping = 5;
    float TPSTiltMaximum = 15, TPSTiltMultiplier = 2;  ///< it rolls in a slide
    float TPSYawAngle = 0, TPSPitchAngle = 7;
    float TPSOffsetX = 0, TPSOffsetY = 0.5f;
    float turnRoundSpeed = 0;  ///< km/h in reverse from which it looks the other way

    // From above.
    bool useOrthoForTopCamera = false;
    Vec3 topCameraAngle{45, 45, 0};
    float topCameraDistance = 100, maximumZDistanceOffset = 10;
    float minimumOrtSize = 10, maximumOrtSize = 20;

    // Looking around, in degrees.
    bool useOrbitInTPSCameraMode = true, useOrbitInHoodCameraMode = true;
    float orbitX = 0, orbitY = 0;
    float orbitXSpeed = 50, orbitYSpeed = 50, orbitSmooth = 10, orbitPassagerSmooth = 10;
    float minOrbitY = -20, maxOrbitY = 80, minOrbitPassagerY = -20, maxOrbitPassagerY = 80;
    float minOrbitPassagerX = -45, maxOrbitPassagerX = 45, minOrbitPassager2X = -45, maxOrbitPassager2X = 45;

    void SetTarget(KVT_CarControllerV3& car) override;
    void RemoveTarget();
    void SetToTPS() override { ChangeCamera(CameraMode::TPS); }
    void SetToFPS() override { ChangeCamera(CameraMode::FPS); }
    Sequence SetToCinematic();
    void ChangeCamera() override;  ///< to the next view on offer
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void NextCamera() { ChangeCamera(); }
    void AutoFocusVOID();
    void OnDrag(Vec2 pixels);
    void Zoom(float increment);
    void ToggleCamera(bool on) { isRendering = on; }

    COMPONENT(KVT_Camera,
              FIELDS(playerCar, pivot, underwater, isRendering, startingCamera, alwaysCinema, st, und,
                     waterLevel, playerSpeed, cameraMode, useHoodCameraMode, usePassagerCameraMode,
                     useWheelCameraMode, useFixedCameraMode, useCinematicCameraMode, useAutoChangeCamera,
                     useOcclusion, occlusionLayerMask),
              FIELDS(targetFieldOfView, TPSMinimumFOV, TPSMaximumFOV, underwaterFOV, hoodCameraFOV,
                     passagerCameraFOV, wheelCameraFOV, TPSAutoFocus, TPSDistance, TPSHeight, TPSDistance2,
                     TPSRotationDamping, TPSTiltMaximum, TPSTiltMultiplier, TPSYawAngle, TPSPitchAngle,
                     TPSOffsetX, TPSOffsetY, turnRoundSpeed),
              FIELDS(useOrthoForTopCamera, topCameraAngle, topCameraDistance, maximumZDistanceOffset,
                     minimumOrtSize, maximumOrtSize),
              FIELDS(useOrbitInTPSCameraMode, useOrbitInHoodCameraMode, orbitX, orbitY, orbitXSpeed,
                     orbitYSpeed, orbitSmooth, orbitPassagerSmooth, minOrbitY, maxOrbitY, minOrbitPassagerY,
                     maxOrbitPassagerY, minOrbitPassagerX, maxOrbitPassagerX, minOrbitPassager2X,
                     maxOrbitPassager2X),
              OPERATIONS(RemoveTarget, SetToTPS, SetToFPS, SetToCinematic, NextCamera, AutoFocusVOID, Zoom,
                         ToggleCamera))

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    // vehicle_camera.cpp
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void GetTarget();
    void readKeys();
    bool lookingBack() const;
    Ref<Node> carrierOf(CameraMode mode) const;
    bool offers(CameraMode mode) const;
    void resetView();
    void SwitchInterior(bool inside);
    void runOpening();
    void shake(const Collision& collision);

    // camera_views.cpp
    void runView();
    void viewFromBehind();
    void viewFromCab(float leastYaw, float mostYaw);
    void viewFromRoadside();
    void viewCircling();
    void viewFromAbove();
    void turnBehindCar();
    void orbitBehind();
    void recentreOrbit(bool fastEnough);
    void settleShake();
    void watchWater();
    void moveTo(Pose pose);

    Ref<KVT_CarControllerV3> followed_;  // the car that it is set up for
    Ref<CameraMount> hoodCam_, passagerCam_, wheelCam_;
    Ref<KVT_FixedCamera> fixedCam_;
    CameraMode lastCameraMode_ = CameraMode::TPS;
    float autoChangeCameraTimer_ = 0;

    Sightline sightline_;
    Quat currentRotation_, orbitRotation_;
    bool reversed_ = false;
    Vec2 oldOrbit_;
    float orbitResetTimer_ = 0;
    float tilt_ = 0, circleYaw_ = 0;  // degrees
    double lastLeap_ = 0;
    std::optional<Pose> glideFrom_;  // the last view's pose, until the new one has taken it up
    Pose glide_;                     // what is left of the way from there

    Pose collision_;
    float index_ = 0;  // the phase of the wobble after a crash
};

}  // namespace vesk
