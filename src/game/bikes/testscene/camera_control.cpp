/*
 * Places the camera once per late update, in one of two ways chosen by isFollow. Following eases
 * stored offsets towards a point behind and above the target, while orbiting builds the pose
 * afresh from yaw, pitch and distance. Without a target the camera stays put.
 */
#include "game/bikes/testscene/camera_control.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "game/bikes/physics/input_output.h"

namespace vesk {
namespace {

// Below 0, so that a positive axis brings the camera nearer: 0.1 over 0.02 s takes off 0.6 m.
constexpr float scrollSpeed = -300;  // m a second for each unit of the wheel's axis

}  // namespace

void CameraControl::onStart() {
    PointerRecord& record = game().shared<PointerRecord>();
    isFollow = game().options.touch;
    record.usedCamera = node().get<Camera>();
}

void CameraControl::onLateUpdate() {
    if (!target) return;
    if (isFollow)
        follow();
    else
        orbit();
}

void CameraControl::follow() {
    Node& camera = node();
    const Vec3 ahead = flat(target->forward());
    const Vec3 heading = length(ahead) < 0.00001f ? Vec3{} : normalized(ahead);
    // Each frame closes a share of the gap, 4% at a damping of 2 and 0.02 s. The clamp keeps a
    // long frame from overshooting.
    zDisplacement += (heading * zDistance - zDisplacement) * clamp01(rotationDamping * dt());
    targetPosition += (target->position() - targetPosition) * clamp01(5 * dt());
    const Vec3 behind = targetPosition - zDisplacement;
    yDisplacement = lerp(yDisplacement, Vec3{0, behind.y + yDistance, 0}, clamp01(yDamping * dt()));
    // Measured before the camera moves below. The namespace is needed because the member of the
    // same name hides the function.
    lookRotation = vesk::lookRotation(target->position() - camera.position());
    camera.setPosition({behind.x + yDisplacement.x, yDisplacement.y, behind.z + yDisplacement.z});
    camera.setRotation(slerp(camera.rotation(), lookRotation, rotationDamping * dt()));
}

void CameraControl::orbit() {
    const Input& input = game().shared<Input>();
    control = !input.held(Key::Space);
    if (!control) return;
    const PointerRecord& record = game().shared<PointerRecord>();
    if (record.inUsedCameraScreen()) {
        // Speed times frame time is pointer travel, so 100 pixels turn the camera 30 degrees at
        // the default maxSpeed.
        const Vec3 swing = record.mouseScreenSpeed * dt() * maxSpeed;
        x += swing.x;
        y = std::clamp(y - swing.y, yMin, yMax);
        const Quat turn = fromEuler({y, x, 0});
        node().setPose(target->position() + turn * Vec3{0, 0, -distance}, turn);
    }
    // Outside the screen test, so the wheel zooms wherever the pointer is. The new distance shows
    // when the pose is next set.
    distance =
        std::clamp(distance + input.axis("Mouse ScrollWheel") * scrollSpeed * dt(), minDistance, maxDistance);
}

}  // namespace vesk
