/*
 * Casts a ray from the main camera through each new press on the screen and adds a force to this
 * node's body if the ray hits a collider within the node.
 */
#include "game/vehicle/controller/shove.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"

namespace vesk {

void addForceTocar::onUpdate() {
    for (const Pointer& pointer : game().shared<Input>().pointers()) {
        // Only the start of a press counts, so holding it does not shove again.
        const Ref<Camera> camera = pointer.began ? Camera::main(game()) : nullptr;
        if (!camera) continue;
        const ViewRay ray = camera->screenToRay(pointer.position);
        const auto hit = game().shared<Physics>().raycast(ray.origin, ray.direction, camera->farClip);
        if (hit && hit->collider->node().isWithin(node()))
            node().get<RigidBody>()->addRelativeForce(flat(camera->node().forward()) * force);
    }
}

}  // namespace vesk
