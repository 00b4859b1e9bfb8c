#pragma once

#include "content/models/surface.h"
#include "engine/core/random.h"

#include <vector>

namespace vesk::town {

constexpr int litSlot = 1;  // of the renderer's materials: drawn unlit, for lamps, windows, signs and water

/// Colours to choose among.
struct Palette {
    std::vector<unsigned> colors;
    Color pick(Random& random) const { return Color::hex(random.pick(colors)); }
};

/// The solid part of something on a block: a rectangle with round corners, in the block's metres.
struct Footprint {
    Vec2 center{0}, half{0};
    float round = 0;
};

/// One block as it is put together: its mesh, what is solid on it, and its own dice, in metres from its
/// middle at street level.
class Block {
public:
    Block(float size, float pavement, int seed);

    const float half;  // m, from the middle to the kerb
    const float lot;   // m, from the middle to the pavement's inner edge
    Random random;

    void box(Vec3 size, Vec3 at, Color color, float yaw = 0, Vec2 taper = Vec2(1), int slot = 0);
    void cylinder(float radius, float topRadius, float height, Vec3 at, Color color, int sides = 8,
                  int slot = 0);
    void ball(Vec3 radii, Vec3 at, Color color);
    /// A lit pane on a wall, seen from `out`.
    void pane(Vec3 at, Vec3 out, Vec2 size, Color color);
    void solid(Vec2 center, Vec2 halfSize, float round = 0) { solids.push_back({center, halfSize, round}); }

    Mesh mesh, shadow;  // the shadow has only what stands up
    std::vector<Footprint> solids;

private:
    void place(const Surface& surface, const Mat4& pose, Color color, int slot, float mottle = 0.05f);
};

}  // namespace vesk::town
