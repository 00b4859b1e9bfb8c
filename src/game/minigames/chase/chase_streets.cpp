/*
 * Lays an endless town from a fixed set of tiles and tells others where it is solid. Which block a
 * cell shows, and how it is turned, is computed from the cell's numbers alone, so nothing is
 * stored for cells out of view and a place looks the same on return. onLateUpdate draws from
 * placementOf and pushOut measures against it, so what is seen and what is solid agree. onCreate
 * must fill others_ before either runs.
 */
#include "game/minigames/chase/chase_streets.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace vesk::Roadhunt {
namespace {

constexpr int solidPasses = 2;  // a thing pushed out of one footprint may be pushed into another

// Rounds down, where plain division rounds towards zero: -1 by 3 gives -1 rather than 0, so groups
// of three cells stay equal across the origin.
int floorDiv(int value, int by) { return value / by - (value % by != 0 && (value < 0) != (by < 0)); }

std::uint32_t mix(int x, int z) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(z) * 0x85EBCA77u;
    bits ^= bits >> 15;
    bits *= 0x2C1B3C6Du;
    return bits ^ bits >> 13;
}

/// How far `point` lies outside a footprint (less than 0 within), and the way out.
std::pair<float, Vec2> distanceFrom(const Footprint& footprint, Vec2 point) {
    const Vec2 offset = point - footprint.center;
    // The sign of 0 is 0, so 1 is added there; a point on a centre line then still has a way out.
    const Vec2 side = glm::sign(offset) + Vec2(offset.x == 0, offset.y == 0);
    const Vec2 beyond = glm::abs(offset) - footprint.half;
    const Vec2 outside = glm::max(beyond, Vec2(0));
    // Beside or beyond a corner: with half 5 by 5 and round 1, an offset of (8, 9) is (3, 4)
    // beyond, so the distance is 5 - 1 = 4.
    if (outside != Vec2(0)) return {length(outside) - footprint.round, normalize(outside) * side};
    // Within the rectangle both values are 0 or less, and the larger one belongs to the nearest
    // side, the shortest way out.
    const bool alongX = beyond.x > beyond.y;
    return {std::max(beyond.x, beyond.y) - footprint.round, alongX ? Vec2(side.x, 0) : Vec2(0, side.y)};
}

Node& flatPart(Node& tile, const char* name, const Asset<Mesh>& mesh,
               const std::vector<Asset<Material>>& looks) {
    Node& part = tile.scene().create(name, tile);
    part.add<MeshRenderer>([&](MeshRenderer& look) {
        look.mesh = mesh;
        look.materials = looks;
        look.castShadows = false;
    });
    return part;
}

}  // namespace

void ChaseStreets::onStart() {
    for (int i = 0; i < across * across; ++i) {
        Node& tile = scene().create("Block", node());
        tile.add<MeshRenderer>([&](MeshRenderer& look) { look.materials = materials; });
        if (street) flatPart(tile, "Street", street, streetMaterials);
        if (mapMark)
            flatPart(tile, "Map", mapMark, mapMaterials).layer = layerNamed(resources(), Data("Minimap"));
        tiles_.push_back({tile});
    }
    // New tiles hold a cell number that no real cell has, so this call places all of them at once.
    onLateUpdate();
}

Vec3 ChaseStreets::lookedAt() const {
    const Ref<Camera> camera = Camera::main(game());
    if (!camera) return node().position();
    const Node& eye = camera->node();
    const Vec3 ahead = eye.forward();
    // Follows the view down to height 0: from 20 m up with a forward y of -0.8 that is 25 m along
    // it. A view close to level would meet the ground very far off or never, so the eye's own
    // position serves.
    return ahead.y < -0.1f ? eye.position() + ahead * (eye.position().y / -ahead.y) : eye.position();
}

void ChaseStreets::onCreate() {
    for (int index = 0; index < std::ssize(blocks); ++index)
        if (std::ranges::find(startBlocks, index) == startBlocks.end()) others_.push_back(index);
    // Keeps the list from being empty when the start takes every block; placementOf divides by its
    // size.
    if (others_.empty()) others_ = startBlocks;
}

ChaseStreets::Placement ChaseStreets::placementOf(glm::ivec2 cell) const {
    const bool start = cell.x >= -1 && cell.x <= 0 && cell.y >= -1 && cell.y <= 0;
    int index = 0;
    if (start) {
        index = startBlocks[static_cast<std::size_t>((cell.x & 1) + 2 * (cell.y & 1)) % startBlocks.size()];
    } else {
        // Neighbours along a row or a column of three differ; a fresh shuffle every three cells.
        const auto count = static_cast<int>(others_.size());
        const auto shuffle = static_cast<int>(mix(floorDiv(cell.x, 3), floorDiv(cell.y, 3)) % 997);
        // The remainder of a negative sum is negative: with 5 blocks, -3 becomes 2.
        index =
            others_[static_cast<std::size_t>(((cell.x * 4 + cell.y * 7 + shuffle) % count + count) % count)];
    }
    const auto quarter = static_cast<float>(mix(cell.x, cell.y) % 4);
    return {&blocks[static_cast<std::size_t>(index)], fromEuler({0, 90 * quarter, 0})};
}

void ChaseStreets::onLateUpdate() {
    if (blocks.empty()) return;
    const Vec3 centre = lookedAt();
    // Rounds to the nearest crossing, not to a cell: x = 50 with a period of 40 gives 1, and four
    // tiles then take cells -1 to 2, two on either side.
    const glm::ivec2 nearest(std::lround(centre.x / period), std::lround(centre.z / period));
    const glm::ivec2 first = nearest - across / 2;
    for (int i = 0; i < std::ssize(tiles_); ++i) {
        Tile& tile = tiles_[static_cast<std::size_t>(i)];
        const glm::ivec2 cell = first + glm::ivec2(i % across, i / across);
        if (cell == tile.cell || !tile.node) continue;
        tile.cell = cell;
        const Placement placed = placementOf(cell);
        tile.node->setPose(Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * period, placed.turn);
        const Ref<MeshRenderer> look = tile.node->get<MeshRenderer>();
        look->mesh = placed.block->mesh;
        look->shadowMesh = placed.block->shadow;
        if (const Ref<Node> mark = tile.node->find("Map")) mark->setActive(!placed.block->open);
    }
}

Vec3 ChaseStreets::pushOut(Vec3 point, float radius) const {
    if (blocks.empty()) return Vec3(0);
    const glm::ivec2 cell(std::floor(point.x / period), std::floor(point.z / period));
    const Placement placed = placementOf(cell);
    const Vec3 middle = Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * period;
    // Turns the point into the block's own axes, in which the footprints are given; the result is
    // turned back at the end.
    const Vec3 local = conjugate(placed.turn) * (point - middle);
    Vec2 at(local.x, local.z);
    for (int pass = 0; pass < solidPasses; ++pass)
        for (const Footprint& footprint : placed.block->solids)
            if (const auto [distance, out] = distanceFrom(footprint, at); distance < radius)
                at += out * (radius - distance);
    return placed.turn * Vec3(at.x - local.x, 0, at.y - local.z);
}

}  // namespace vesk::Roadhunt
