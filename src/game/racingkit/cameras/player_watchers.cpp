/*
 * Holds the shared late update of the cameras that follow the player, and three of those cameras.
 * The base class looks for the target by tag until it finds one, reports it once through
 * onTargetFound(), and then calls watch() in that same frame and each later one.
 */
#include "game/racingkit/cameras/player_watchers.h"

#include "engine/render/camera.h"
#include "game/racingkit/race/circuit.h"
#include "game/vehicle/camera/sightline.h"

namespace vesk::NOVK {

void PlayerWatcher::onLateUpdate() {
    if (!target) {
        target = scene().findTagged("Player");
        if (target) onTargetFound();
    }
    if (target) watch();
}

void CinematicCamera::onStart() { cameraPositions_ = nodesBelow(CameraPositionsParent); }

void CinematicCamera::watch() {
    if (cameraPositions_.empty()) return;
    const auto away = [&](const Ref<Node>& place) { return distance(place->position(), target->position()); };
    const Ref<Node>& closest = *std::ranges::min_element(cameraPositions_, {}, away);
    node().setPosition(closest->position());
    node().lookAt(target->position());
    float& fieldOfView = node().get<Camera>()->fieldOfView;
    // At 30 m or nearer the goal is 60 - 900 / 30 = 30 degrees, and at 90 m it is 50. Unscaled
    // time keeps the easing independent of the time scale.
    fieldOfView = lerp(fieldOfView, 60 - 30 * 30 / std::max(away(closest), 30.f), clock().unscaledDt);
}

void MinimapFollowTarget::watch() {
    // Looking straight down, its angles can't be read back, so it is turned about the vertical.
    if (followRotation)
        node().setRotation(
            angleAxis(signedAngle(flat(node().up()), flat(target->forward()), axis::up), axis::up) *
            node().rotation());
    // The height is measured from world zero, not from the player.
    if (followPosition) node().setPosition(flat(target->position()) + axis::up * height);
}

void OrbitAroundCamera::watch() {
    x += rotateSpeed * clock().unscaledDt;
    node().setPosition(target->position() + onCircle(x, distance, height));
    node().lookAt(target->position());
}

}  // namespace vesk::NOVK
