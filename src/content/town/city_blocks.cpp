/*
 * Replaces a node's `cityBlocks` recipe with the `ChaseStreets` data it stands for. Each kind
 * named in the recipe is looked up in a table, and its function dresses a new `Block` with boxes,
 * cylinders and ready-made street pieces. Trees, lamps and, for closed blocks, ground and pavement
 * follow. The block's meshes and solid footprints then go into the result. Random choices here
 * draw on the block's own generator, so one more draw, or one fewer, can change whatever is drawn
 * after it.
 */
#include "content/town/city_blocks.h"

#include "content/town/street_pieces.h"

namespace vesk {
namespace {

using namespace town;

const Palette shopWalls{{0xC8B898, 0xA8B8C0, 0xD0A890, 0xB0A8C8, 0xC8C0A0}};
const Palette awnings{{0xC83A3A, 0x2A8A7A, 0xD89A2A, 0x3A5AB0, 0x8A3A8A, 0x3A8A3A}};
const Palette signs{{0xFF5AA0, 0x5AE0FF, 0xFFB020, 0x9AFF6A, 0xFF7A3A}};

const Color grass = Color::hex(0x34553A), stone = Color::hex(0x8A8478);
const Color water = Color::hex(0x2F6A9A), hedge = Color::hex(0x24402A);

/// A square paved to the kerb, open to cars but for what stands in its middle.
void square(Block& block) {
    // Each layer's top is a little higher than the one it lies on, from 0.05 up to 0.08, so that
    // no two surfaces share a height and flicker.
    const float size = 2 * block.half;
    block.box({size, 0.05f, size}, {0, 0.025f, 0}, Color::hex(0x5A4A44));
    block.box({size - 2, 0.06f, size - 2}, {0, 0.03f, 0}, Color::hex(0x8A6450));
    block.cylinder(9, 9, 0.07f, {0, 0.035f, 0}, Color::hex(0xA8906C), 24);
    block.cylinder(8.2f, 8.2f, 0.075f, {0, 0.0375f, 0}, Color::hex(0x7A5A4A), 24);
    block.cylinder(6, 6, 0.08f, {0, 0.04f, 0}, Color::hex(0x9A8266), 24);
    // A half-size of 0 with a rounding of 3.2 leaves a disc. It covers centrepieces up to that
    // radius; a square with anything wider must add a solid of its own.
    block.solid({0, 0}, Vec2(0), 3.2f);
    // Flower beds flush with the paving, which cars may cross.
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            // The beds have no solid. They are turned by 45 degrees, and their layers rise by 0.01
            // each, from stone to earth to petals.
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
    // The water's top is at 0.58 and the basin's at about 0.555, so the water shows, with a rim of
    // stone 0.3 wide round it.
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
    // Wider than the plinth above it, whose corners reach 1.94 from the middle, so a ring of light
    // shows all round. Its top is 0.05 above the step.
    block.cylinder(2.9f, 2.9f, 0.06f, {0, 0.42f, 0}, Color::hex(0xFFE2A0), 12, litSlot);
    block.box({2.2f, 2.2f, 3.2f}, {0, 1.5f, 0}, Color::hex(0xB0A890));
    // The horse's body, then its neck towards +z, then the rider's body and head, set back a
    // little from the middle.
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
    // A bench's far corners are about 3.83 from the middle, beyond the 3.2 that `square` has made
    // solid.
    block.solid({0, 0}, Vec2(0), 4.1f);  // the benches too
    for (int bench = 0; bench < 4; ++bench) {
        // The benches stand on the diagonals. Each is turned by the same angle as its place, so
        // its long side faces the tree.
        const Vec3 at = fromEuler({0, 45.f + 90.f * static_cast<float>(bench), 0}) * Vec3(0, 0, 3.5f);
        block.box({1.6f, 0.45f, 0.5f}, {at.x, 0.23f, at.z}, Color::hex(0x6A4A34),
                  45.f + 90.f * static_cast<float>(bench));
    }
}

void offices(Block& block) {
    const float lot = block.lot;
    // Both rows of parcels share the cut along z, but each has its own along x, so the gaps
    // between offices need not line up.
    const float cutX = block.random.range(-3.f, 3.f), cutZ = block.random.range(-4.f, 4.f);
    const bool three = block.random.chance(0.5f);
    // Without a third cut the second row is one wide parcel, and the fourth runs from `lot` to
    // `lot`.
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
            // One plot to each quarter of the lot. With a `lot` of 11 its middle is 5.5 out along
            // both axes, its house 6.7 and its tree 1.9.
            const Vec2 plot(x * lot / 2, z * lot / 2);
            const Vec2 size(block.random.range(6.f, 7.5f), block.random.range(5.5f, 7.f));
            const Vec2 toStreet = Vec2(x, z) * 1.2f;
            house(block, plot + toStreet, size);
            const Vec2 back = plot - Vec2(x, z) * 3.6f;
            if (block.random.chance(0.7f)) tree(block, back, block.random.range(0.8f, 1.1f));
            if (block.random.chance(0.45f)) {
                // Cars on opposite sides of the block are turned opposite ways.
                parkedCar(block, {x * 1.7f, z * (lot / 2 + 1.5f)}, z > 0 ? 0.f : 180.f);
            }
        }
}

void park(Block& block) {
    const float lot = block.lot;
    const Color gravel = Color::hex(0x8A8470);
    strips(block, 2 * lot, {2.2f, 0.05f}, 0.175f, 0, gravel);
    block.cylinder(4.2f, 4.2f, 0.06f, {0, 0.2f, 0}, gravel, 16);
    // The water lies 0.03 above the gravel round it, which shows as a ring 1.2 wide.
    block.cylinder(3, 3, 0.08f, {0, 0.22f, 0}, water, 16, litSlot);
    for (const float side : {-1.f, 1.f})
        strips(block, 2 * lot, {0.5f, 0.6f}, 0.15f, side * (lot - 0.25f), hedge);
    // Places are drawn until 14 have been planted. The limit on tries ends the loop on a lot too
    // small to hold them.
    for (int planted = 0, tries = 0; planted < 14 && tries < 200; ++tries) {
        const Vec2 at(block.random.range(-lot + 1.5f, lot - 1.5f),
                      block.random.range(-lot + 1.5f, lot - 1.5f));
        // Keeps trees off both paths and 1.3 clear of the gravel round the pond. A place turned
        // down costs a try, but does not count as planted.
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
    // Whole bays only: a `lot` of 11 gives 22 / 2.6, so 8.
    const int bays = static_cast<int>(2 * lot / bay);
    for (const float side : {-1.f, 1.f}) {
        // Runs one past the bays, since 8 bays need 9 lines. The last line has no bay after it, so
        // no car is drawn for it.
        for (int i = 0; i <= bays; ++i) {
            const float x = -lot + 0.5f + static_cast<float>(i) * bay;
            block.box({0.12f, 0.02f, 5}, {x, 0.2f, side * (lot - 2.6f)}, Color::hex(0xC9CCD2));
            if (i < bays && block.random.chance(0.7f))
                parkedCar(block, {x + bay / 2, side * (lot - 2.7f)}, side > 0 ? 0.f : 180.f);
        }
    }
    block.box({2 * lot - 3, 0.18f, 3}, {0, 0.23f, 0}, grass);
    for (const float x : {-7.f, 0.f, 7.f}) tree(block, {x, 0}, 0.9f);
    // The attendant's hut: its walls run from 0.14 to 2.54, where the roof begins, a little wider
    // on each side.
    block.box({2.4f, 2.4f, 2}, {-lot + 1.4f, 1.34f, -lot + 8}, Color::hex(0xB0A490));
    block.box({2.6f, 0.12f, 2.2f}, {-lot + 1.4f, 2.6f, -lot + 8}, Color::hex(0x3A3F4A));
}

void shops(Block& block) {
    const float lot = block.lot, depth = 7.5f;
    // Shops on three sides, their fronts to the street; a yard behind.
    for (const int side : {0, 1, 2}) {
        const float yaw = 90.f * static_cast<float>(side);
        // Each row is laid out as if it faced +z, with x running along the street, and then turned
        // into place.
        const Quat turn = fromEuler({0, yaw, 0});
        // The second and third rows start one shop's depth in, because the row before has filled
        // that corner.
        float x = side == 0 ? -lot : -lot + depth;  // the corners are the last side's
        // A leftover of 3 or less stays empty. Otherwise the last shop is cut to what remains, so
        // none is narrower than 3.
        while (x < lot - 3) {
            const float width = std::min(block.random.range(5.f, 8.f), lot - x);
            const float height = block.random.range(3.8f, 6.5f);
            const Vec3 middle = turn * Vec3(x + width / 2, 0, lot - depth / 2);
            // The footprint for the windows is given unturned, so a row at 90 degrees swaps width
            // and depth.
            const Vec2 size = side % 2 ? Vec2(depth - 0.4f, width - 0.4f) : Vec2(width - 0.4f, depth - 0.4f);
            block.box({width - 0.4f, height, depth - 0.4f}, {middle.x, 0.14f + height / 2, middle.z},
                      shopWalls.pick(block.random), yaw);
            // Smaller than the walls by 0.25 on each side, which leaves their top showing as an
            // edge round the roof.
            block.box({width - 0.9f, 0.1f, depth - 0.9f}, {middle.x, 0.18f + height, middle.z},
                      flatRoofs.pick(block.random), yaw);
            // The wall's face is at `lot` - 0.2. The awning begins there and reaches 1.2 beyond
            // the lot.
            const Vec3 front = turn * Vec3(x + width / 2, 0, lot + 0.5f);
            block.box({width - 1, 0.12f, 1.4f}, {front.x, 2.9f, front.z}, awnings.pick(block.random), yaw,
                      {1, 0.8f});
            // The sign's back lies on the wall's face. Its top, under 3.8, stays below that of the
            // lowest shop, at 3.94.
            const Vec3 sign = turn * Vec3(x + width / 2, 0, lot - 0.15f);
            block.box({width * 0.6f, 0.35f, 0.1f}, {sign.x, 3.6f, sign.z}, signs.pick(block.random), yaw,
                      Vec2(1), litSlot);
            // Starts one floor up, as the ground floor has the awning and the sign.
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
        // Eleven boards of 2 make a side of 22, laid from one corner; even ones are red and odd
        // ones white.
        for (int i = 0; i < 11; ++i) {
            const Vec3 at = turn * Vec3(-lot + 1 + 2.f * static_cast<float>(i), 0, lot - 0.2f);
            block.box({2, 1, 0.15f}, {at.x, 0.64f, at.z}, Color::hex(i % 2 ? 0xE8E4DA : 0xD8402E), yaw);
        }
    }
    // The frame of something going up.
    const Color concrete = Color::hex(0x9A968C);
    // The posts end at 6.54, inside the upper slab, which spans 6.35 to 6.65.
    for (const float x : {-6.f, 0.f, 6.f})
        for (const float z : {-4.f, 3.f}) block.box({0.5f, 6.4f, 0.5f}, {x, 3.34f, z}, concrete);
    // Centred at -0.5, midway between the rows of posts at -4 and 3, so that it juts out equally
    // beyond both.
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
    // Drawn once, so that the canopy's band and the shop's sign match.
    const Color white = Color::hex(0xE8E6E0), brand = signs.pick(block.random);
    block.box({2 * lot - 1, 0.03f, 11}, {0, 0.2f, 2.5f}, Color::hex(0x8A8E98));
    for (const float x : {-5.f, 5.f})
        for (const float z : {0.f, 5.f}) block.cylinder(0.22f, 0.22f, 4.3f, {x, 2.35f, z}, white, 6);
    block.box({13, 0.5f, 8.6f}, {0, 4.75f, 2.5f}, white);
    // Pokes out 0.05 beyond the canopy all round and 0.01 below it, so it shows both as a bright
    // band and as a lit underside.
    block.box({13.1f, 0.22f, 8.7f}, {0, 4.6f, 2.5f}, brand, 0, Vec2(1), litSlot);
    for (const float x : {-3.5f, 0.f, 3.5f}) {
        block.box({0.5f, 0.3f, 5.6f}, {x, 0.3f, 2.5f}, Color::hex(0x9A9EA8));
        block.box({0.7f, 1.5f, 0.5f}, {x, 0.9f, 2.5f}, white);
        // Deeper than the pump by 0.02, so its lit face shows at front and back.
        block.box({0.5f, 0.4f, 0.52f}, {x, 1.3f, 2.5f}, Color::hex(0xBFE8FF), 0, Vec2(1), litSlot);
    }
    // In the lane between the first two pumps.
    parkedCar(block, {-1.7f, 2.2f}, block.random.chance(0.5f) ? 0.f : 180.f);
    const float shopZ = -lot + 3.2f;
    block.box({10, 3.4f, 5}, {0, 1.84f, shopZ}, shopWalls.pick(block.random));
    block.box({9.4f, 0.1f, 4.4f}, {0, 3.6f, shopZ}, flatRoofs.pick(block.random));
    // The shop's front is at `shopZ` + 2.5; the sign is sunk 0.01 into it, which leaves no gap
    // behind.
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

// Recipes refer to these by name, so renaming one breaks those that use it. The squares give no
// ground, as they lay their own paving, and `works` leaves its street trees at 0.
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
    // A block without ground gets neither lot nor pavement, and `lamps` is told that it is open.
    kind.dress(block);
    streetTrees(block, kind.streetTrees);
    lamps(block, !kind.ground);
    if (kind.ground) {
        groundOf(block, *kind.ground);
        pavement(block);
    }
}

// Sent as plain numbers: two each for `center` and `half`, and one for `round`.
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
    // Goes up by one with each block, so two of the same kind in a list can differ. Putting a kind
    // in the middle of the list gives each one after it a new seed.
    int seed = recipe["seed"] ? recipe["seed"].integer() : 1;
    Data::List blocks;
    for (const Data& kind : recipe.at("kinds").items()) {
        // `found` is used below without another check, so `fail` must not return.
        const auto found = std::ranges::find(kinds, kind.text(), &Kind::name);
        if (found == kinds.end()) kind.fail("there is no such kind of block");
        Block block(size, pavementWidth, seed++);
        build(block, *found);
        Data::List solids;
        for (const Footprint& footprint : block.solids) solids.push_back(footprintData(footprint));
        // The meshes are moved out of the block, which ends with this turn of the loop, so nothing
        // may read them from it afterwards.
        blocks.push_back(Data::map({{"mesh", Data(std::make_shared<Mesh>(std::move(block.mesh)))},
                                    {"shadow", Data(std::make_shared<Mesh>(std::move(block.shadow)))},
                                    {"solids", Data::list(std::move(solids))},
                                    {"open", !found->ground}}));
    }
    // The node's other entries stay as they are; only the recipe goes, and the finished blocks
    // take its place.
    return node.without("cityBlocks")
        .overlaid(Data::map({{"ChaseStreets", Data::map({{"blocks", Data::list(std::move(blocks))}})}}));
}

}  // namespace vesk
