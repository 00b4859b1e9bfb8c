/*
 * Builds what stands on a town block out of boxes, cylinders, balls and lit panes added to the
 * `Block` passed in. Places are metres from the block's middle, with y up from street level and a
 * Vec2 holding x and z. Only the pavement and the lamps of an open block add footprints; any
 * others are the caller's to add. All chance comes from `block.random`, on which each shape placed
 * also draws, so adding, dropping or moving a shape changes what is drawn after it.
 */
#include "content/town/street_pieces.h"

namespace vesk::town {
namespace {

constexpr float lampHeight = 4.6f;  // m

const Palette officeWalls{{0x8A8F9A, 0x9A8A78, 0x7A6A5E, 0xA89E8A, 0x6A7A8A, 0x8A7A9A, 0xB0A490}};
const Palette houseWalls{{0xD8CFC0, 0xE0D2A8, 0xB8C8D0, 0xD8B8A8, 0xC8D0B0, 0xE8E0D0}};
const Palette tiledRoofs{{0xA04A32, 0x8A3A2E, 0x3E4656, 0x4A5E3A, 0x6A4A34, 0x5A3A4A, 0xB0603A}};
const Palette litWindows{{0xFFD68A, 0xFFC870, 0xFFE4B0, 0xCFE6FF, 0xFFD68A}};
const Palette leaves{{0x2F5A34, 0x3A6A3A, 0x2A4A2E, 0x4A6A30, 0x3A5A48, 0x55703A}};
const Palette paints{{0xC83A3A, 0x3A5AB0, 0xE0E0E0, 0x2A2D33, 0xD8A030, 0x4A8A5A, 0x8A8F9A, 0x6A3A8A}};

const Color pavementColor = Color::hex(0x5C606A), kerbColor = Color::hex(0x9A9EA8);
const Color poleColor = Color::hex(0x3A3F48), lampColor = Color::hex(0xFFE2A0);
const Color trunk = Color::hex(0x4A3626);

}  // namespace

void strips(Block& block, float length, Vec2 section, float y, float offset, Color color) {
    block.box({length, section.y, section.x}, {0, y + section.y / 2, offset}, color);
    block.box({section.x, section.y, length}, {offset, y + section.y / 2, 0}, color);
}

void pavement(Block& block) {
    const float size = 2 * block.half;
    block.box({size, 0.14f, size}, {0, 0.07f, 0}, pavementColor);
    // Half the kerb's 0.3 m width is taken off, so its outer face is flush with the block's edge.
    // It starts 5 mm inside the slab, whose top is at 0.14, so that no gap shows.
    for (const float side : {-1.f, 1.f})
        strips(block, size, {0.3f, 0.05f}, 0.135f, side * (block.half - 0.15f), kerbColor);
    // The 1 m of rounding comes on top of the half size, so the footprint still reaches the kerb.
    block.solid({0, 0}, Vec2(block.half - 1), 1);
}

void lamps(Block& block, bool open) {
    const float pole = block.half - 0.7f, head = block.half + 0.4f;
    for (const float x : {-1.f, 0.f, 1.f})
        for (const float z : {-1.f, 0.f, 1.f}) {
            // Of the nine places in the grid the middle is never used. An open block also drops
            // the four halfway along its sides, which leaves the corners.
            if ((x == 0 && z == 0) || (open && (x == 0 || z == 0))) continue;
            const Vec2 foot(x * pole, z * pole), lamp(x * head, z * head);
            const Vec2 arm = lamp - foot;
            // The arm's box is long in z, so the yaw turns z towards the lamp: at the corner x = z
            // = 1 the arm is (1.1, 1.1) and the yaw 45 degrees.
            const float yaw = degrees(std::atan2(arm.x, arm.y));
            block.cylinder(0.09f, 0.06f, lampHeight, {foot.x, lampHeight / 2, foot.y}, poleColor, 6);
            const Vec2 middle = (foot + lamp) / 2.f;
            block.box({0.08f, 0.08f, length(arm)}, {middle.x, lampHeight - 0.05f, middle.y}, poleColor, yaw);
            block.box({0.36f, 0.14f, 0.62f}, {lamp.x, lampHeight - 0.1f, lamp.y}, lampColor, yaw, Vec2(1),
                      litSlot);
            // With no half size the footprint is a circle of 0.3 m. On a closed block the poles
            // stand within the footprint that pavement() adds.
            if (open) block.solid(foot, Vec2(0), 0.3f);
        }
}

void groundOf(Block& block, Color color, float height) {
    const float size = 2 * block.lot;
    block.box({size, height, size}, {0, 0.14f + height / 2, 0}, color);
}

void tree(Block& block, Vec2 at, float size) {
    const float base = 0.16f;
    block.cylinder(0.16f * size, 0.1f * size, 1.6f * size, {at.x, base + 0.8f * size, at.y}, trunk, 5);
    const Color crown = leaves.pick(block.random);
    // The crown's underside is at base + 1.0 * size, below the trunk's top at base + 1.6 * size,
    // so the two always overlap.
    block.ball(Vec3(1.7f, 1.4f, 1.7f) * size, {at.x, base + 2.4f * size, at.y}, crown);
    if (block.random.chance(0.5f))
        block.ball(Vec3(1.1f, 1, 1.1f) * size, {at.x + 0.7f * size, base + 3.2f * size, at.y - 0.4f * size},
                   crown);
}

void conifer(Block& block, Vec2 at, float size) {
    const Color needles = leaves.pick(block.random);
    // Two cones, since the top radius is 0: the lower spans 0.2 to 2.8 times `size`, the upper 1.8
    // to 4, so they overlap.
    block.cylinder(1.5f * size, 0, 2.6f * size, {at.x, 1.5f * size, at.y}, needles, 6);
    block.cylinder(1.1f * size, 0, 2.2f * size, {at.x, 2.9f * size, at.y}, needles, 6);
}

void streetTrees(Block& block, float share) {
    const float at = block.half - 1.3f;
    for (const int side : {0, 1, 2, 3})
        for (const float along : {-7.f, 7.f}) {
            if (!block.random.chance(share)) continue;
            // Places are worked out for the side facing +z and turned by quarter turns for the
            // others. The 7 m to either side of the middle is fixed and does not grow with the
            // block.
            const Vec3 spot = fromEuler({0, 90.f * static_cast<float>(side), 0}) * Vec3(along, 0, at);
            tree(block, {spot.x, spot.z}, block.random.range(0.7f, 0.85f));
        }
}

void parkedCar(Block& block, Vec2 at, float yaw) {
    const Color paint = paints.pick(block.random);
    const Quat turn = fromEuler({0, yaw, 0});
    // Turns an offset along the car's length by its yaw, so that cabin and roof stay 0.2 m behind
    // the middle whichever way it faces.
    const auto at3 = [&](float y, float along) { return Vec3(at.x, y, at.y) + turn * Vec3(0, 0, along); };
    block.box({1.8f, 0.62f, 4}, at3(0.5f, 0), paint, yaw);
    block.box({1.5f, 0.48f, 2}, at3(1.04f, -0.2f), darkGlass, yaw, {0.85f, 0.75f});
    block.box({1.2f, 0.05f, 1.3f}, at3(1.3f, -0.2f), paint, yaw);
}

void windows(Block& block, Vec2 middle, Vec2 size, float floor, float top, float share) {
    // Rows are a storey apart and stop 0.8 m below `top`, which keeps the 1.3 m panes under the
    // edge. An office 9 m high has floor 0.14 and top 9.14, so its rows are at 1.74, 4.84 and
    // 7.94.
    for (float y = floor + 1.6f; y < top - 0.8f; y += floorHeight)
        for (const int side : {0, 1, 2, 3}) {
            const bool alongX = side % 2 == 0;
            const float sign = side < 2 ? 1.f : -1.f;
            const Vec3 out = alongX ? Vec3(0, 0, sign) : Vec3(sign, 0, 0);
            const float wall = alongX ? size.x : size.y;
            // One window for each full 2.4 m, but at least one, each in the middle of an equal
            // share of the wall: 8 m gives three, at -2.67, 0 and 2.67.
            const int count = std::max(1, static_cast<int>(wall / 2.4f));
            for (int i = 0; i < count; ++i) {
                if (!block.random.chance(share)) continue;
                const float along =
                    (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * wall - wall / 2;
                const Vec3 face = Vec3(middle.x, y, middle.y) + out * ((alongX ? size.y : size.x) / 2);
                const Vec3 at = face + (alongX ? Vec3(along, 0, 0) : Vec3(0, 0, along));
                block.pane(at, out, {1.3f, 1.3f}, litWindows.pick(block.random));
            }
        }
}

void office(Block& block, Vec2 low, Vec2 high, float height) {
    // Taking 1.2 m off the size leaves 0.6 m free on each side of the parcel.
    const Vec2 size = high - low - Vec2(1.2f), middle = (low + high) / 2.f;
    block.box({size.x, height, size.y}, {middle.x, 0.14f + height / 2, middle.y},
              officeWalls.pick(block.random));
    block.box({size.x - 0.6f, 0.12f, size.y - 0.6f}, {middle.x, 0.16f + height, middle.y},
              flatRoofs.pick(block.random));
    const float roof = 0.14f + height;
    for (int unit = block.random.range(1, 4); unit > 0; --unit) {
        // The centre stays 1.5 m or more inside the walls, so a unit up to 2.4 m wide does not
        // overhang. This needs walls longer than 3 m.
        const Vec2 at = middle + (Vec2(block.random.value(), block.random.value()) - 0.5f) * (size - Vec2(3));
        const Vec3 box(block.random.range(1.f, 2.4f), block.random.range(0.7f, 1.4f),
                       block.random.range(1.f, 2.f));
        block.box(box, {at.x, roof + box.y / 2, at.y}, Color::hex(0x6A707A));
    }
    if (block.random.chance(0.35f)) {
        const Vec2 at = middle + (Vec2(block.random.value(), block.random.value()) - 0.5f) * (size - Vec2(3));
        block.cylinder(0.9f, 0.9f, 1.6f, {at.x, roof + 1.2f, at.y}, Color::hex(0x7A5A44), 8);
    }
    if (height > 9)
        block.box({0.3f, 0.3f, 0.3f},
                  {middle.x + size.x / 2 - 0.6f, roof + 0.3f, middle.y + size.y / 2 - 0.6f},
                  Color::hex(0xFF3A2A), 0, Vec2(1), litSlot);
    windows(block, middle, size, 0.14f, roof, 0.6f);
}

void house(Block& block, Vec2 middle, Vec2 size) {
    const bool turned = block.random.chance(0.5f);
    const float yaw = turned ? 90.f : 0.f;
    // A turned house has its sides swapped before the quarter turn, so it covers the same `size`
    // on the ground either way and only the ridge changes direction.
    const Vec2 along = turned ? Vec2(size.y, size.x) : size;
    const float walls = block.random.range(2.8f, 3.6f);
    block.box({along.x, walls, along.y}, {middle.x, 0.16f + walls / 2, middle.y},
              houseWalls.pick(block.random), yaw);
    block.box({along.x + 0.6f, 1.9f, along.y + 0.7f}, {middle.x, 0.16f + walls + 0.95f, middle.y},
              tiledRoofs.pick(block.random), yaw, {1, 0.04f});
    // Always gives a single row, at 1.36 m: the next would be at 4.46, while the limit is walls -
    // 0.2, at most 3.4.
    windows(block, middle, size, 0.16f - 0.4f, walls + 0.6f, 0.4f);
}

}  // namespace vesk::town
