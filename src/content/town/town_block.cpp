/*
 * Gathers the shapes of a block into one mesh, and those that rise high enough into a second mesh
 * for shadows. The public shape methods only make a surface and a pose; place() colours it, draws
 * its seed and appends it.
 */
#include "content/town/town_block.h"

#include "content/models/shapes.h"

namespace vesk::town {
namespace {

constexpr float lowest = 0.5f;  // m: what stands no higher than this casts no shadow worth drawing

}  // namespace

Block::Block(float size, float pavement, int seed)
    : half(size / 2), lot(size / 2 - pavement), random(static_cast<std::uint64_t>(seed)) {}

void Block::box(Vec3 size, Vec3 at, Color color, float yaw, Vec2 taper, int slot) {
    place(shapes::box(size, 0, taper), poseMatrix(at, fromEuler({0, yaw, 0})), color, slot);
}

void Block::cylinder(float radius, float topRadius, float height, Vec3 at, Color color, int sides, int slot) {
    place(shapes::cylinder(radius, topRadius, height, sides), poseMatrix(at), color, slot);
}

void Block::ball(Vec3 radii, Vec3 at, Color color) {
    place(shapes::sphere(0), poseMatrix(at, {}, radii), color, 0, 0.14f);
}

// `out` must be a level unit vector, as a vertical one would leave `right` at zero. The pane is
// set 3 cm off the wall so that the two don't flicker through each other.
void Block::pane(Vec3 at, Vec3 out, Vec2 size, Color color) {
    const Vec3 right = cross(-out, axis::up) * (size.x / 2), up = axis::up * (size.y / 2);
    const Vec3 middle = at + out * 0.03f;
    Surface surface;
    surface.addFace({middle - right + up, middle - right - up, middle + right - up, middle + right + up});
    place(surface, Mat4(1), color, litSlot);
}

void Block::place(const Surface& surface, const Mat4& pose, Color color, int slot, float mottle) {
    Finish finish{.color = color, .slot = slot, .mottle = slot == litSlot ? 0 : mottle};
    // One draw for each shape, lit ones included, so every shape moves the block's dice on.
    finish.seed = random.range(1, 1 << 20);
    append(mesh, meshOf(surface, finish), pose);
    const auto height = [&](Vec3 point) { return (pose * Vec4(point, 1)).y; };
    // The highest point after posing decides for the whole shape, which must have at least one
    // point. Kerbs, which end at 0.185 m, are left out.
    if (height(std::ranges::max(surface.points, {}, height)) > lowest)
        append(shadow, meshOf(surface, {}), pose);
}

}  // namespace vesk::town
