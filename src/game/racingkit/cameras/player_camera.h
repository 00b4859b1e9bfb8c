#pragma once

#include "game/racingkit/cameras/player_watchers.h"
#include "game/racingkit/controls/input_manager.h"

namespace vesk::NOVK {

enum class CameraMode { Chase, Fixed, FirstPerson };

/// Marks a place on a vehicle that the player's camera can ride.
class ChildCameraPosition final : public Component {
public:
    CameraMode mode = CameraMode::Fixed;

    COMPONENT(ChildCameraPosition, FIELDS(mode))
};

/// The driving camera: it chases the player's vehicle, or rides one of its camera places.
class PlayerCamera final : public PlayerWatcher {
public:
    CameraMode cameraMode = CameraMode::Chase;
    int index = -1;  ///< of the place; -1 while it chases

    // The chase. Dampings are per second.
    float distance = 5, height = 1.5f, lookAtHeight = 0.5f;
    float heightDamping = 5, rotationDamping = 2.5f, distanceZoomSpeed = 5;
    bool distanceBasedOnVelocity = true;
    float distanceMultiplier = 0.05f;  ///< m further back for each m/s

    // Looking around in the first person, in degrees.
    bool allowOrbit = true, autoSnapRotation = true;
    float xSpeed = 100, ySpeed = 100;
    float xMinLimit = -60, xMaxLimit = 60, yMinLimit = -20, yMaxLimit = 30;
    float x = 0, y = 0;

    void SwitchCameras();

    DERIVED_COMPONENT(PlayerCamera, PlayerWatcher,
                      FIELDS(cameraMode, index, distance, height, lookAtHeight, heightDamping,
                             rotationDamping, distanceZoomSpeed, distanceBasedOnVelocity, distanceMultiplier,
                             allowOrbit, autoSnapRotation, xSpeed, ySpeed, xMinLimit, xMaxLimit, yMinLimit,
                             yMaxLimit, x, y),
                      OPERATIONS(SwitchCameras))

private:
    void onTargetFound() override;
    void watch() override;
    void jumpBehind();
    void chase(const CameraCommands& commands);
    void lookAround(Vec2 orbit);

    Ref<RigidBody> rigid_;
    std::vector<Ref<ChildCameraPosition>> fixedCamPosition_;
    float currentRotationAngle_ = 0, currentHeight_ = 0, currentDistance_ = 0;
    float autoSnapTimer_ = 0;
};

}  // namespace vesk::NOVK
