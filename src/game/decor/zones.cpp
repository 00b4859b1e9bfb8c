/*
 * Trigger zones that act between entry and exit. The wind keeps hold of one body and pushes it at
 * each physics step; the camera zone adds a ShakeCam to the camera's node when the player enters
 * and destroys it when the player leaves.
 */
#include "game/decor/zones.h"

#include "engine/scene/scene.h"
#include "game/common/tags.h"
#include "game/decor/shakes.h"
#include "game/vehicle/camera/vehicle_camera.h"

namespace vesk {

void force44::onTriggerEnter(Collider& other) { RB = other.node().root().get<RigidBody>(); }

void force44::onPhysicsStep() {
    if (RB) RB->addAcceleration(windTransformPosition->forward() * windStrength);
}

void addFly::onTriggerEnter(Collider& other) {
    // getOrAdd keeps a second player collider from stacking another shake.
    if (const auto camera = scene().find<KVT_Camera>(); camera && isPlayers(other))
        camera->node().getOrAdd<ShakeCam>();
}

void addFly::onTriggerExit(Collider& other) {
    const auto camera = scene().find<KVT_Camera>();
    if (const auto shake = camera ? camera->node().get<ShakeCam>() : nullptr; shake && isPlayers(other))
        shake->destroy();
}

}  // namespace vesk
