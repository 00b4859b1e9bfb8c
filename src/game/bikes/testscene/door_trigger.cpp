/*
 * Toggles a door when a pointer lands on it and eases the node towards the chosen angle on each
 * update.
 */
#include "game/bikes/testscene/door_trigger.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"

namespace vesk {
namespace {

constexpr float openAngle = 40;  // degrees
constexpr float reach = 1000;    // m that a tap's ray goes

}  // namespace

bool DoorTrigger::tapped() const {
    const auto pointers = game().shared<Input>().pointers();
    // Only the first pointer counts, and only as it begins, so a held finger does not toggle the
    // door again.
    if (pointers.empty() || !pointers.front().began) return false;
    const Ref<Camera> camera = Camera::main(game());
    if (!camera) return false;
    const ViewRay ray = camera->screenToRay(pointers.front().position);
    const auto hit = game().shared<Physics>().raycast(ray.origin, ray.direction, reach);
    return hit && hit->collider->node().isWithin(node());
}

void DoorTrigger::onUpdate() {
    if (tapped()) {
        isOpened = !isOpened;
        angle = isOpened ? openAngle : 0;
    }
    // Covers a share of what remains: at 0.02 s that is 10%, so 40 degrees starts with a step of
    // 4.
    node().setLocalRotation(slerp(node().localRotation(), fromEuler({0, 0, angle}), 5 * dt()));
}

}  // namespace vesk
