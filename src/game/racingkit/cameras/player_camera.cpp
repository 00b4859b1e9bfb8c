/*
 * Places the player's camera every late update. The base class calls watch() once a target exists,
 * and watch() either eases the camera along behind the vehicle or pins it to one of the places
 * found on that vehicle. SwitchCameras() steps from the chase through those places and back.
 * cameraMode and index describe one choice between them and must change together, because watch()
 * uses index whenever the mode is not Chase.
 */
#include "game/racingkit/cameras/player_camera.h"

#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/race/race_rules.h"
#include "game/vehicle/camera/sightline.h"

namespace vesk::NOVK {
namespace {

constexpr float turnRoundSpeed = 2;  // m/s in reverse

}  // namespace

void PlayerCamera::onTargetFound() {
    rigid_ = target->get<RigidBody>();
    fixedCamPosition_ = target->getAllInChildren<ChildCameraPosition>();
    jumpBehind();
}

// Sets the eased values straight to their resting state, so the camera starts behind the vehicle
// instead of gliding in from wherever they last stood.
void PlayerCamera::jumpBehind() {
    cameraMode = CameraMode::Chase;
    index = -1;
    currentRotationAngle_ = target->eulerAngles().y;
    currentHeight_ = target->position().y + height;
    currentDistance_ = distance;
}

void PlayerCamera::SwitchCameras() {
    if (!target) return;
    // With two places, presses give index 0, then 1, then 2, which fails the test and returns to
    // the chase at -1. Without places it stays in the chase.
    if (++index < std::ssize(fixedCamPosition_)) {
        const bool firstPerson = fixedCamPosition_[index]->mode == CameraMode::FirstPerson;
        cameraMode = firstPerson ? CameraMode::FirstPerson : CameraMode::Fixed;
        return;
    }
    jumpBehind();
    const auto race = scene().find<RaceRules>();
    const auto cameras = scene().find<CameraManager>();
    if (cameras && race && race->replaying()) cameras->ActivateCinematicCamera();
}

void PlayerCamera::watch() {
    const auto input = scene().find<InputManager>();
    const CameraCommands commands = input ? input->cameraCommands() : CameraCommands{};
    if (commands.switchCamera) SwitchCameras();
    if (cameraMode == CameraMode::Chase) return chase(commands);
    const Node& place = fixedCamPosition_.at(index)->node();
    node().setPose(place.position(), place.rotation());
    // setPose() has just reset the rotation, so x and y are applied as a whole offset and do not
    // add up from frame to frame.
    if (cameraMode == CameraMode::FirstPerson) lookAround(commands.orbit);
}

void PlayerCamera::chase(const CameraCommands& commands) {
    // Holding left and right together also looks back.
    const bool back =
        commands.back || (commands.left && commands.right) || rigid_->localVelocity().z <= -turnRoundSpeed;
    const float look = back ? 180 : commands.right ? 90 : commands.left ? -90 : 0;
    // At 20 m/s the defaults give 5 + 20 * 0.05 = 6 m.
    const float wantedDistance =
        distance + (distanceBasedOnVelocity ? length(rigid_->velocity()) * distanceMultiplier : 0);
    currentRotationAngle_ =
        lerpAngle(currentRotationAngle_, target->eulerAngles().y + look, rotationDamping * dt());
    currentHeight_ = lerp(currentHeight_, target->position().y + height, heightDamping * dt());
    currentDistance_ = lerp(currentDistance_, wantedDistance, distanceZoomSpeed * dt());
    node().setPosition(flat(target->position()) +
                       onCircle(currentRotationAngle_, currentDistance_, currentHeight_));
    node().lookAt(target->position() + axis::up * lookAtHeight);
}

void PlayerCamera::lookAround(Vec2 orbit) {
    if (allowOrbit) {
        x += orbit.x * xSpeed * dt();
        y -= orbit.y * ySpeed * dt();
    }
    autoSnapTimer_ = orbit == Vec2{} ? autoSnapTimer_ + dt() : 0;
    // After a second without orbit input the view eases back to the centre; a snap of 0 leaves x
    // and y as they are, apart from the limits.
    const float snap = autoSnapRotation && autoSnapTimer_ >= 1 ? 2.5f * dt() : 0;
    x = std::clamp(lerp(x, 0, snap), xMinLimit, xMaxLimit);
    y = std::clamp(lerp(y, 0, snap), yMinLimit, yMaxLimit);
    node().rotate({y, x, 0});
}

}  // namespace vesk::NOVK
