/*
 * Draws one soft quad beneath the car, its corners set by the four wheels. onUpdate eases the
 * strength by how many wheels touch the ground, and submit builds the quad anew from it.
 */
#include "game/vehicle/effects/car_shade.h"

#include "engine/render/draw_list.h"

namespace vesk {
namespace {

constexpr float fadeRate = 8;  // a second
constexpr float lift = 0.05f;  // metres, to clear the ground's bumps

Vec3 footOf(const WheelCollider& wheel) {
    const auto& hit = wheel.groundHit();
    if (!hit) return wheel.hubPosition() - wheel.node().up() * wheel.radius;
    // Drops the hub onto the ground's plane along its normal, as the contact itself may lie off to
    // one side.
    return hit->point + projectOnPlane(wheel.hubPosition() - hit->point, hit->normal) + hit->normal * lift;
}

}  // namespace

void CarShade::onUpdate() {
    const auto grounded =
        std::ranges::count_if(wheels, [](auto& wheel) { return wheel && wheel->isGrounded(); });
    // One wheel may lift without a change. A full fade takes an eighth of a second.
    strength_ = moveTowards(strength_, grounded >= 3 ? 1 : 0, fadeRate * dt());
}

void CarShade::submit(DrawList& list) {
    if (strength_ == 0 || list.detailDistance(node().position()) > reach) return;
    // The quad needs four corners, so one lost wheel hides it.
    if (!std::ranges::all_of(wheels, [](auto& wheel) { return bool(wheel); })) return;
    std::array<Vec3, 4> feet;
    std::ranges::transform(wheels, feet.begin(), [](auto& wheel) { return footOf(*wheel); });
    const Vec3 middle = (feet[0] + feet[1] + feet[2] + feet[3]) / 4.f;
    const auto corner = [&](int i, Vec2 uv) {
        return Vertex{middle + (feet[i] - middle) * spread, axis::up, uv, {1, 1, 1, strength_}};
    };
    quad_.clear();
    quad_.addQuad(corner(0, {0, 0}), corner(1, {0, 1}), corner(2, {1, 1}), corner(3, {1, 0}));
    list.add(quad_, Mat4(1), drawnMaterials());
}

}  // namespace vesk
