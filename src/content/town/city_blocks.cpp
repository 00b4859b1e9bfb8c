#include "content/town/city_blocks.h"

#include "content/models/shapes.h"
#include "engine/core/random.h"

namespace vesk {
namespace {

constexpr int litSlot = 1;  // of the renderer's materials: drawn unlit, for lamps, windows, signs and water
constexpr float lowest = 0.5f;       // m: what stands no higher than this casts no shadow worth drawing
constexpr float lampHeight = 4.6f;   // m
constexpr float floorHeight = 3.1f;  // m, of an office

struct Palette {
    std::vector<unsigned> colors;
    Color pick(Random& random) const { return Color::hex(random.pick(colors)); }
};

const Palette officeWalls{{0x8A8F9A, 0x9A8A78, 0x7A6A5E, 0xA89E8A, 0x6A7A8A, 0x8A7A9A, 0xB0A490}};
const Palette flatRoofs{{0x3A3F4A, 0x4A4238, 0x6A6A70, 0x3A5A5A, 0x5A5048, 0x3E5A3A, 0x5A4A52, 0x7A6A58}};
const Palette houseWalls{{0xD8CFC0, 0xE0D2A8, 0xB8C8D0, 0xD8B8A8, 0xC8D0B0, 0xE8E0D0}};
const Palette tiledRoofs{{0xA04A32, 0x8A3A2E, 0x3E4656, 0x4A5E3A, 0x6A4A34, 0x5A3A4A, 0xB0603A}};
const Palette shopWalls{{0xC8B898, 0xA8B8C0, 0xD0A890, 0xB0A8C8, 0xC8C0A0}};
const Palette awnings{{0xC83A3A, 0x2A8A7A, 0xD89A2A, 0x3A5AB0, 0x8A3A8A, 0x3A8A3A}};
const Palette signs{{0xFF5AA0, 0x5AE0FF, 0xFFB020, 0x9AFF6A, 0xFF7A3A}};
const Palette litWindows{{0xFFD68A, 0xFFC870, 0xFFE4B0, 0xCFE6FF, 0xFFD68A}};
const Palette leaves{{0x2F5A34, 0x3A6A3A, 0x2A4A2E, 0x4A6A30, 0x3A5A48, 0x55703A}};
const Palette paints{{0xC83A3A, 0x3A5AB0, 0xE0E0E0, 0x2A2D33, 0xD8A030, 0x4A8A5A, 0x8A8F9A, 0x6A3A8A}};

const Color pavementColor = Color::hex(0x5C606A), kerbColor = Color::hex(0x9A9EA8);
const Color poleColor = Color::hex(0x3A3F48), lampColor = Color::hex(0xFFE2A0);
const Color grass = Color::hex(0x34553A), darkGlass = Color::hex(0x28324A);
const Color trunk = Color::hex(0x4A3626), stone = Color::hex(0x8A8478);
const Color water = Color::hex(0x2F6A9A), hedge = Color::hex(0x24402A);

/// The solid part of something on a block: a rectangle with round corners, in the block's metres.
struct Footprint {
    Vec2 center{0}, half{0};
    float round = 0;
};

/// One block as it is put together: its mesh, what is solid on it, and its own dice.
class Block {
public:
    Block(float size, float pavement, int seed)
        : half(size / 2), lot(size / 2 - pavement), random(static_cast<std::uint64_t>(seed)) {}

    const float half;  // m, from the middle to the kerb
    const float lot;   // m, from the middle to the pavement's inner edge
    Random random;

    void box(Vec3 size, Vec3 at, Color color, float yaw = 0, Vec2 taper = Vec2(1), int slot = 0) {
        place(shapes::box(size, 0, taper), poseMatrix(at, fromEuler({0, yaw, 0})), color, slot);
    }
    void cylinder(float radius, float topRadius, float height, Vec3 at, Color color, int sides = 8,
                  int slot = 0) {
        place(shapes::cylinder(radius, topRadius, height, sides), poseMatrix(at), color, slot);
    }
    void ball(Vec3 radii, Vec3 at, Color color) {
        place(shapes::sphere(0), poseMatrix(at, {}, radii), color, 0, 0.14f);
    }
    /// A lit pane on a wall, seen from `out`.
    void pane(Vec3 at, Vec3 out, Vec2 size, Color color) {
        const Vec3 right = cross(-out, axis::up) * (size.x / 2), up = axis::up * (size.y / 2);
        const Vec3 middle = at + out * 0.03f;
        Surface surface;
        surface.addFace({middle - right + up, middle - right - up, middle + right - up, middle + right + up});
        place(surface, Mat4(1), color, litSlot);
    }
    void solid(Vec2 center, Vec2 halfSize, float round = 0) { solids.push_back({center, halfSize, round}); }
    Mesh mesh, shadow;  // the shadow has only what stands up
    std::vector<Footprint> solids;

private:
    void place(const Surface& surface, const Mat4& pose, Color color, int slot, float mottle = 0.05f) {
        Finish finish{.color = color, .slot = slot, .mottle = slot == litSlot ? 0 : mottle};
        finish.seed = random.range(1, 1 << 20);
        append(mesh, meshOf(surface, finish), pose);
        const auto height = [&](Vec3 point) { return (pose * Vec4(point, 1)).y; };
        if (height(std::ranges::max(surface.points, {}, height)) > lowest)
            append(shadow, meshOf(surface, {}), pose);
    }
};

// The pieces that blocks share.

/// Two strips of `section` (width, height) standing on `y`: one along x at z = `offset`, one along z at x =
/// `offset`.
void strips(Block& block, float length, Vec2 section, float y, float offset, Color color) {
    block.box({length, section.y, section.x}, {0, y + section.y / 2, offset}, color);
    block.box({section.x, section.y, length}, {offset, y + section.y / 2, 0}, color);
}

/// The raised pavement with its kerb, solid all through.
void pavement(Block& block) {
    const float size = 2 * block.half;
    block.box({size, 0.14f, size}, {0, 0.07f, 0}, pavementColor);
    for (const float side : {-1.f, 1.f})
        strips(block, size, {0.3f, 0.05f}, 0.135f, side * (block.half - 0.15f), kerbColor);
    block.solid({0, 0}, Vec2(block.half - 1), 1);
}

/// Eight lamps round the kerb, leaning over the road where the streets' texture has their light. Where the
/// block is open to cars, only the four at its corners stand, and they are solid.
void lamps(Block& block, bool open = false) {
    const float pole = block.half - 0.7f, head = block.half + 0.4f;
    for (const float x : {-1.f, 0.f, 1.f})
        for (const float z : {-1.f, 0.f, 1.f}) {
            if ((x == 0 && z == 0) || (open && (x == 0 || z == 0))) continue;
            const Vec2 foot(x * pole, z * pole), lamp(x * head, z * head);
            const Vec2 arm = lamp - foot;
            const float yaw = degrees(std::atan2(arm.x, arm.y));
            block.cylinder(0.09f, 0.06f, lampHeight, {foot.x, lampHeight / 2, foot.y}, poleColor, 6);
            const Vec2 middle = (foot + lamp) / 2.f;
            block.box({0.08f, 0.08f, length(arm)}, {middle.x, lampHeight - 0.05f, middle.y}, poleColor, yaw);
            block.box({0.36f, 0.14f, 0.62f}, {lamp.x, lampHeight - 0.1f, lamp.y}, lampColor, yaw, Vec2(1),
                      litSlot);
            if (open) block.solid(foot, Vec2(0), 0.3f);
        }
}

void groundOf(Block& block, Color color, float height = 0.04f) {
    const float size = 2 * block.lot;
    block.box({size, height, size}, {0, 0.14f + height / 2, 0}, color);
}

void tree(Block& block, Vec2 at, float size) {
    const float base = 0.16f;
    block.cylinder(0.16f * size, 0.1f * size, 1.6f * size, {at.x, base + 0.8f * size, at.y}, trunk, 5);
    const Color crown = leaves.pick(block.random);
    block.ball(Vec3(1.7f, 1.4f, 1.7f) * size, {at.x, base + 2.4f * size, at.y}, crown);
    if (block.random.chance(0.5f))
        block.ball(Vec3(1.1f, 1, 1.1f) * size, {at.x + 0.7f * size, base + 3.2f * size, at.y - 0.4f * size},
                   crown);
}

void conifer(Block& block, Vec2 at, float size) {
    const Color needles = leaves.pick(block.random);
    block.cylinder(1.5f * size, 0, 2.6f * size, {at.x, 1.5f * size, at.y}, needles, 6);
    block.cylinder(1.1f * size, 0, 2.2f * size, {at.x, 2.9f * size, at.y}, needles, 6);
}

/// Trees along the pavement, between the lamps.
void streetTrees(Block& block, float share) {
    const float at = block.half - 1.3f;
    for (const int side : {0, 1, 2, 3})
        for (const float along : {-7.f, 7.f}) {
            if (!block.random.chance(share)) continue;
            const Vec3 spot = fromEuler({0, 90.f * static_cast<float>(side), 0}) * Vec3(along, 0, at);
            tree(block, {spot.x, spot.z}, block.random.range(0.7f, 0.85f));
        }
}

/// A parked car, nose along `yaw`.
void parkedCar(Block& block, Vec2 at, float yaw) {
    const Color paint = paints.pick(block.random);
    const Quat turn = fromEuler({0, yaw, 0});
    const auto at3 = [&](float y, float along) { return Vec3(at.x, y, at.y) + turn * Vec3(0, 0, along); };
    block.box({1.8f, 0.62f, 4}, at3(0.5f, 0), paint, yaw);
    block.box({1.5f, 0.48f, 2}, at3(1.04f, -0.2f), darkGlass, yaw, {0.85f, 0.75f});
    block.box({1.2f, 0.05f, 1.3f}, at3(1.3f, -0.2f), paint, yaw);
}

/// Lit and dark windows on the four walls of a box standing on `floor`.
void windows(Block& block, Vec2 middle, Vec2 size, float floor, float top, float share) {
    for (float y = floor + 1.6f; y < top - 0.8f; y += floorHeight)
        for (const int side : {0, 1, 2, 3}) {
            const bool alongX = side % 2 == 0;
            const float sign = side < 2 ? 1.f : -1.f;
            const Vec3 out = alongX ? Vec3(0, 0, sign) : Vec3(sign, 0, 0);
            const float wall = alongX ? size.x : size.y;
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

/// A flat-roofed building on a parcel, set back a little from its edges.
void office(Block& block, Vec2 low, Vec2 high, float height) {
    const Vec2 size = high - low - Vec2(1.2f), middle = (low + high) / 2.f;
    block.box({size.x, height, size.y}, {middle.x, 0.14f + height / 2, middle.y},
              officeWalls.pick(block.random));
    block.box({size.x - 0.6f, 0.12f, size.y - 0.6f}, {middle.x, 0.16f + height, middle.y},
              flatRoofs.pick(block.random));
    const float roof = 0.14f + height;
    for (int unit = block.random.range(1, 4); unit > 0; --unit) {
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

/// A house with a pitched roof, its ridge along x or z.
void house(Block& block, Vec2 middle, Vec2 size) {
    const bool turned = block.random.chance(0.5f);
    const float yaw = turned ? 90.f : 0.f;
    const Vec2 along = turned ? Vec2(size.y, size.x) : size;
    const float walls = block.random.range(2.8f, 3.6f);
    block.box({along.x, walls, along.y}, {middle.x, 0.16f + walls / 2, middle.y},
              houseWalls.pick(block.random), yaw);
    block.box({along.x + 0.6f, 1.9f, along.y + 0.7f}, {middle.x, 0.16f + walls + 0.95f, middle.y},
              tiledRoofs.pick(block.random), yaw, {1, 0.04f});
    windows(block, middle, size, 0.16f - 0.4f, walls + 0.6f, 0.4f);
}

// The kinds of block.

/// A square paved to the kerb, open to cars but for what stands in its middle.
void square(Block& block) {
    const float size = 2 * block.half;
    block.box({size, 0.05f, size}, {0, 0.025f, 0}, Color::hex(0x5A4A44));
    block.box({size - 2, 0.06f, size - 2}, {0, 0.03f, 0}, Color::hex(0x8A6450));
    block.cylinder(9, 9, 0.07f, {0, 0.035f, 0}, Color::hex(0xA8906C), 24);
    block.cylinder(8.2f, 8.2f, 0.075f, {0, 0.0375f, 0}, Color::hex(0x7A5A4A), 24);
    block.cylinder(6, 6, 0.08f, {0, 0.04f, 0}, Color::hex(0x9A8266), 24);
    block.solid({0, 0}, Vec2(0), 3.2f);
    // Flower beds flush with the paving, which cars may cross.
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            const Vec2 at(x * 9.5f, z * 9.5f);
            block.box({3.2f, 0.1f, 3.2f}, {at.x, 0.05f, at.y}, stone, 45);
            block.box({2.8f, 0.11f, 2.8f}, {at.x, 0.055f, at.y}, Color::hex(0x3E5A34), 45);
            for (const float petal : {-1.f, 1.f})
                block.box({0.5f, 0.12f, 0.5f}, {at.x + petal * 0.6f, 0.06f, at.y - petal * 0.4f},
                          awnings.pick(block.random), 45);
        }
}

void fountainSquare(Block& block) {
    square(block);
    block.cylinder(3.1f, 3.1f, 0.55f, {0, 0.28f, 0}, stone, 16);
    block.cylinder(2.8f, 2.8f, 0.58f, {0, 0.29f, 0}, water, 16, litSlot);
    block.cylinder(0.35f, 0.3f, 1.6f, {0, 0.8f, 0}, stone, 8);
    block.cylinder(1.1f, 0.5f, 0.3f, {0, 1.6f, 0}, stone, 10);
    block.cylinder(0.25f, 0.02f, 1.4f, {0, 2.3f, 0}, Color::hex(0xBFE8FF), 6, litSlot);
}

/// A rider on a plinth, lit from below.
void statueSquare(Block& block) {
    square(block);
    const Color bronze = Color::hex(0x5A7A6A);
    block.cylinder(3.1f, 2.9f, 0.4f, {0, 0.2f, 0}, stone, 12);
    block.cylinder(2.9f, 2.9f, 0.06f, {0, 0.42f, 0}, Color::hex(0xFFE2A0), 12, litSlot);
    block.box({2.2f, 2.2f, 3.2f}, {0, 1.5f, 0}, Color::hex(0xB0A890));
    block.box({1, 1.1f, 2.4f}, {0, 3.2f, 0}, bronze);
    block.box({0.5f, 1, 0.7f}, {0, 4.1f, 1.1f}, bronze, 0, {1, 0.7f});
    block.box({0.5f, 1.1f, 0.5f}, {0, 4.3f, -0.3f}, bronze);
    block.ball(Vec3(0.25f), {0, 5.05f, -0.3f}, bronze);
}

/// An old tree in a ring of low wall, with benches round it.
void treeSquare(Block& block) {
    square(block);
    block.cylinder(3.1f, 3.1f, 0.5f, {0, 0.25f, 0}, stone, 14);
    block.cylinder(2.8f, 2.8f, 0.52f, {0, 0.26f, 0}, grass, 14);
    tree(block, {0, 0}, 1.6f);
    block.solid({0, 0}, Vec2(0), 4.1f);  // the benches too
    for (int bench = 0; bench < 4; ++bench) {
        const Vec3 at = fromEuler({0, 45.f + 90.f * static_cast<float>(bench), 0}) * Vec3(0, 0, 3.5f);
        block.box({1.6f, 0.45f, 0.5f}, {at.x, 0.23f, at.z}, Color::hex(0x6A4A34),
                  45.f + 90.f * static_cast<float>(bench));
    }
}

void offices(Block& block) {
    const float lot = block.lot;
    const float cutX = block.random.range(-3.f, 3.f), cutZ = block.random.range(-4.f, 4.f);
    const bool three = block.random.chance(0.5f);
    const float cutX2 = three ? block.random.range(4.f, 6.f) : lot;
    const std::vector<std::pair<Vec2, Vec2>> parcels{{{-lot, -lot}, {cutX, cutZ}},
                                                     {{cutX, -lot}, {lot, cutZ}},
                                                     {{-lot, cutZ}, {cutX2, lot}},
                                                     {{cutX2, cutZ}, {lot, lot}}};
    for (const auto& [low, high] : parcels)
        if (high.x - low.x > 4) office(block, low, high, block.random.range(5.f, 12.f));
}

void homes(Block& block) {
    const float lot = block.lot;
    strips(block, 2 * lot, {0.6f, 0.8f}, 0.15f, 0, hedge);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            const Vec2 plot(x * lot / 2, z * lot / 2);
            const Vec2 size(block.random.range(6.f, 7.5f), block.random.range(5.5f, 7.f));
            const Vec2 toStreet = Vec2(x, z) * 1.2f;
            house(block, plot + toStreet, size);
            const Vec2 back = plot - Vec2(x, z) * 3.6f;
            if (block.random.chance(0.7f)) tree(block, back, block.random.range(0.8f, 1.1f));
            if (block.random.chance(0.45f)) {
                parkedCar(block, {x * 1.7f, z * (lot / 2 + 1.5f)}, z > 0 ? 0.f : 180.f);
            }
        }
}

void park(Block& block) {
    const float lot = block.lot;
    const Color gravel = Color::hex(0x8A8470);
    strips(block, 2 * lot, {2.2f, 0.05f}, 0.175f, 0, gravel);
    block.cylinder(4.2f, 4.2f, 0.06f, {0, 0.2f, 0}, gravel, 16);
    block.cylinder(3, 3, 0.08f, {0, 0.22f, 0}, water, 16, litSlot);
    for (const float side : {-1.f, 1.f})
        strips(block, 2 * lot, {0.5f, 0.6f}, 0.15f, side * (lot - 0.25f), hedge);
    for (int planted = 0, tries = 0; planted < 14 && tries < 200; ++tries) {
        const Vec2 at(block.random.range(-lot + 1.5f, lot - 1.5f),
                      block.random.range(-lot + 1.5f, lot - 1.5f));
        if (std::abs(at.x) < 2.2f || std::abs(at.y) < 2.2f || length(at) < 5.5f) continue;
        if (block.random.chance(0.3f))
            conifer(block, at, block.random.range(0.8f, 1.2f));
        else
            tree(block, at, block.random.range(0.8f, 1.3f));
        ++planted;
    }
}

void carPark(Block& block) {
    const float lot = block.lot, bay = 2.6f;
    const int bays = static_cast<int>(2 * lot / bay);
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i <= bays; ++i) {
            const float x = -lot + 0.5f + static_cast<float>(i) * bay;
            block.box({0.12f, 0.02f, 5}, {x, 0.2f, side * (lot - 2.6f)}, Color::hex(0xC9CCD2));
            if (i < bays && block.random.chance(0.7f))
                parkedCar(block, {x + bay / 2, side * (lot - 2.7f)}, side > 0 ? 0.f : 180.f);
        }
    }
    block.box({2 * lot - 3, 0.18f, 3}, {0, 0.23f, 0}, grass);
    for (const float x : {-7.f, 0.f, 7.f}) tree(block, {x, 0}, 0.9f);
    block.box({2.4f, 2.4f, 2}, {-lot + 1.4f, 1.34f, -lot + 8}, Color::hex(0xB0A490));
    block.box({2.6f, 0.12f, 2.2f}, {-lot + 1.4f, 2.6f, -lot + 8}, Color::hex(0x3A3F4A));
}

void shops(Block& block) {
    const float lot = block.lot, depth = 7.5f;
    // Shops on three sides, their fronts to the street; a yard behind.
    for (const int side : {0, 1, 2}) {
        const float yaw = 90.f * static_cast<float>(side);
        const Quat turn = fromEuler({0, yaw, 0});
        float x = side == 0 ? -lot : -lot + depth;  // the corners are the last side's
        while (x < lot - 3) {
            const float width = std::min(block.random.range(5.f, 8.f), lot - x);
            const float height = block.random.range(3.8f, 6.5f);
            const Vec3 middle = turn * Vec3(x + width / 2, 0, lot - depth / 2);
            const Vec2 size = side % 2 ? Vec2(depth - 0.4f, width - 0.4f) : Vec2(width - 0.4f, depth - 0.4f);
            block.box({width - 0.4f, height, depth - 0.4f}, {middle.x, 0.14f + height / 2, middle.z},
                      shopWalls.pick(block.random), yaw);
            block.box({width - 0.9f, 0.1f, depth - 0.9f}, {middle.x, 0.18f + height, middle.z},
                      flatRoofs.pick(block.random), yaw);
            const Vec3 front = turn * Vec3(x + width / 2, 0, lot + 0.5f);
            block.box({width - 1, 0.12f, 1.4f}, {front.x, 2.9f, front.z}, awnings.pick(block.random), yaw,
                      {1, 0.8f});
            const Vec3 sign = turn * Vec3(x + width / 2, 0, lot - 0.15f);
            block.box({width * 0.6f, 0.35f, 0.1f}, {sign.x, 3.6f, sign.z}, signs.pick(block.random), yaw,
                      Vec2(1), litSlot);
            windows(block, {middle.x, middle.z}, size, 0.14f + floorHeight, 0.14f + height, 0.5f);
            x += width;
        }
    }
    for (int bin = 0; bin < 3; ++bin)
        block.box({1.2f, 1, 0.8f}, {-3.f + 2.f * static_cast<float>(bin), 0.64f, -lot + 1.2f},
                  Color::hex(0x3A6A4A));
    tree(block, {3, -4}, 1);
}

void works(Block& block) {
    const float lot = block.lot;
    // A fence of red and white boards round the lot.
    for (const int side : {0, 1, 2, 3}) {
        const float yaw = 90.f * static_cast<float>(side);
        const Quat turn = fromEuler({0, yaw, 0});
        for (int i = 0; i < 11; ++i) {
            const Vec3 at = turn * Vec3(-lot + 1 + 2.f * static_cast<float>(i), 0, lot - 0.2f);
            block.box({2, 1, 0.15f}, {at.x, 0.64f, at.z}, Color::hex(i % 2 ? 0xE8E4DA : 0xD8402E), yaw);
        }
    }
    // The frame of something going up.
    const Color concrete = Color::hex(0x9A968C);
    for (const float x : {-6.f, 0.f, 6.f})
        for (const float z : {-4.f, 3.f}) block.box({0.5f, 6.4f, 0.5f}, {x, 3.34f, z}, concrete);
    block.box({13, 0.3f, 8.4f}, {0, 3.2f, -0.5f}, concrete);
    block.box({13, 0.3f, 8.4f}, {0, 6.5f, -0.5f}, Color::hex(0xA8A498));
    block.cylinder(2.6f, 0.2f, 1.6f, {-7, 0.9f, 7.5f}, Color::hex(0xB89A6A), 7);
    block.cylinder(1.8f, 0.2f, 1.1f, {-3.5f, 0.7f, 8.2f}, Color::hex(0xA88A5A), 7);
    // A digger.
    const Color yellow = Color::hex(0xE8B020);
    block.box({2.4f, 1, 3.2f}, {5, 0.8f, 7.5f}, yellow);
    block.box({1.6f, 1.4f, 1.6f}, {5.2f, 2, 6.9f}, darkGlass);
    block.box({0.4f, 0.4f, 3.4f}, {4.4f, 2, 9.6f}, yellow, -10);
}

/// A filling station: a canopy over three pumps, bright in its own light, and a shop behind.
void fuel(Block& block) {
    const float lot = block.lot;
    const Color white = Color::hex(0xE8E6E0), brand = signs.pick(block.random);
    block.box({2 * lot - 1, 0.03f, 11}, {0, 0.2f, 2.5f}, Color::hex(0x8A8E98));
    for (const float x : {-5.f, 5.f})
        for (const float z : {0.f, 5.f}) block.cylinder(0.22f, 0.22f, 4.3f, {x, 2.35f, z}, white, 6);
    block.box({13, 0.5f, 8.6f}, {0, 4.75f, 2.5f}, white);
    block.box({13.1f, 0.22f, 8.7f}, {0, 4.6f, 2.5f}, brand, 0, Vec2(1), litSlot);
    for (const float x : {-3.5f, 0.f, 3.5f}) {
        block.box({0.5f, 0.3f, 5.6f}, {x, 0.3f, 2.5f}, Color::hex(0x9A9EA8));
        block.box({0.7f, 1.5f, 0.5f}, {x, 0.9f, 2.5f}, white);
        block.box({0.5f, 0.4f, 0.52f}, {x, 1.3f, 2.5f}, Color::hex(0xBFE8FF), 0, Vec2(1), litSlot);
    }
    parkedCar(block, {-1.7f, 2.2f}, block.random.chance(0.5f) ? 0.f : 180.f);
    const float shopZ = -lot + 3.2f;
    block.box({10, 3.4f, 5}, {0, 1.84f, shopZ}, shopWalls.pick(block.random));
    block.box({9.4f, 0.1f, 4.4f}, {0, 3.6f, shopZ}, flatRoofs.pick(block.random));
    block.box({6, 0.5f, 0.12f}, {0, 2.9f, shopZ + 2.55f}, brand, 0, Vec2(1), litSlot);
    windows(block, {0, shopZ}, {10, 5}, 0.14f - 0.3f, 3.5f, 0.9f);
    tree(block, {-lot + 2, -lot + 2}, 0.9f);
    tree(block, {lot - 2, -lot + 2}, 0.8f);
}

/// A kind of block: what stands on it, and what it has round that.
struct Kind {
    std::string_view name;
    void (*dress)(Block&);
    std::optional<Color> ground;  // the lot's, within a kerbed pavement; a block without is open to cars
    float streetTrees = 0;        // the share of the places for them that have one
};

const std::vector<Kind> kinds{{"fountainSquare", fountainSquare},
                              {"statueSquare", statueSquare},
                              {"treeSquare", treeSquare},
                              {"offices", offices, Color::hex(0x4E525C), 0.5f},
                              {"homes", homes, grass, 0.6f},
                              {"park", park, grass, 0.4f},
                              {"carPark", carPark, Color::hex(0x30343E), 0.5f},
                              {"shops", shops, Color::hex(0x4E525C), 0.3f},
                              {"works", works, Color::hex(0x5A4A38)},
                              {"fuel", fuel, Color::hex(0x4E525C), 0.3f}};

// Drawn in this order, what stands high hides what lies below it before that is shaded.
void build(Block& block, const Kind& kind) {
    kind.dress(block);
    streetTrees(block, kind.streetTrees);
    lamps(block, !kind.ground);
    if (kind.ground) {
        groundOf(block, *kind.ground);
        pavement(block);
    }
}

Data footprintData(const Footprint& footprint) {
    return Data::map({{"center", Data::list({footprint.center.x, footprint.center.y})},
                      {"half", Data::list({footprint.half.x, footprint.half.y})},
                      {"round", footprint.round}});
}

}  // namespace

Data expandCityBlocks(const Data& node, const Expansion&) {
    const Data recipe = node["cityBlocks"];
    const float size = recipe["size"] ? recipe["size"].number() : 28;
    const float pavementWidth = recipe["pavement"] ? recipe["pavement"].number() : 2.5f;
    int seed = recipe["seed"] ? recipe["seed"].integer() : 1;
    Data::List blocks;
    for (const Data& kind : recipe.at("kinds").items()) {
        const auto found = std::ranges::find(kinds, kind.text(), &Kind::name);
        if (found == kinds.end()) kind.fail("there is no such kind of block");
        Block block(size, pavementWidth, seed++);
        build(block, *found);
        Data::List solids;
        for (const Footprint& footprint : block.solids) solids.push_back(footprintData(footprint));
        blocks.push_back(Data::map({{"mesh", Data(std::make_shared<Mesh>(std::move(block.mesh)))},
                                    {"shadow", Data(std::make_shared<Mesh>(std::move(block.shadow)))},
                                    {"solids", Data::list(std::move(solids))},
                                    {"open", !found->ground}}));
    }
    return node.without("cityBlocks")
        .overlaid(Data::map({{"ChaseStreets", Data::map({{"blocks", Data::list(std::move(blocks))}})}}));
}

}  // namespace vesk
