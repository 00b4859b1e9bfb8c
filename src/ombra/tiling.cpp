/*
 * Chooses the ground tiles for a view by splitting large tiles until they are fine enough.
 * tilesInView and tilesInZone each describe their view as a Demand: a bounding rectangle, a test
 * of which tiles count and the detail wanted at a tile. select checks the rectangle and walks the
 * base tiles in it, and refine splits each of them recursively. Absurd input ends in an exception,
 * not in a huge list.
 */
#include "ombra/tiling.h"

#include <functional>
#include <stdexcept>

namespace vesk::ombra {
namespace {

constexpr double worldRadius = 1e8;  // m
constexpr std::size_t maxTiles = 8192;

/// What a view asks of the ground.
struct Demand {
    glm::dvec2 low, high;
    std::function<bool(const Tile&)> covers;
    std::function<double(const Tile&)> samplesPerMetre;
};

void require(bool holds, const char* reason) {
    if (!holds) throw std::runtime_error(reason);
}

double samplesPerMetre(const Definition& world, const Tile& tile) {
    const double texturePixels = world.textureRes * world.texPixSize;
    // The scarcer of buffer samples and texture pixels sets the detail, and then the worse axis:
    // 200 samples over 100 m are 2 per metre.
    const glm::dvec2 density = glm::min(world.tileSystem.bufferRes, texturePixels) / tile.size;
    return std::min(density.x, density.y);
}

void refine(const Definition& world, const Demand& demand, const Tile& tile, std::vector<Tile>& tiles) {
    // Children are tested again, so parts of a covered tile that lie outside the view are dropped.
    if (!demand.covers(tile)) return;
    if (tile.lod == world.tileSystem.maxLod || samplesPerMetre(world, tile) >= demand.samplesPerMetre(tile)) {
        // Checked before the tile is added, which also ends a recursion that would go on
        // splitting.
        require(tiles.size() < maxTiles, "the view needs too many tiles");
        tiles.push_back(tile);
        return;
    }
    // A tile is replaced by all its children, never kept beside them, so the result has no
    // overlap. With factor 2, x = 3 splits into 6 and 7.
    const int parts = world.tileSystem.factor;
    for (int j = 0; j < parts; ++j)
        for (int i = 0; i < parts; ++i)
            refine(world, demand,
                   {tile.lod + 1, tile.x * parts + i, tile.y * parts + j, tile.size / double(parts)}, tiles);
}

std::vector<Tile> select(const Definition& world, const Demand& demand) {
    // NaN fails this comparison as well. It must come before the casts to integers below, which
    // are undefined for such values.
    for (const double edge : {demand.low.x, demand.low.y, demand.high.x, demand.high.y})
        require(std::abs(edge) <= worldRadius, "the view lies outside the world");
    require(demand.low.x <= demand.high.x && demand.low.y <= demand.high.y, "the view has a negative size");
    const glm::dvec2 size = world.tileSystem.baseSize;
    const glm::dvec2 first = glm::floor(demand.low / size), last = glm::floor(demand.high / size);
    // Counted in doubles, before any loop runs, so a vast rectangle cannot overflow the count.
    require((last.x - first.x + 1) * (last.y - first.y + 1) <= maxTiles, "the view needs too many tiles");

    std::vector<Tile> tiles;
    for (auto y = std::int64_t(first.y); y <= std::int64_t(last.y); ++y)
        for (auto x = std::int64_t(first.x); x <= std::int64_t(last.x); ++x)
            refine(world, demand, {0, x, y, size}, tiles);
    return tiles;
}

double distanceAcross(const Tile& tile, glm::dvec2 point) {
    // Clamping finds the tile's nearest point, so a point inside is at distance 0. For a tile from
    // 0 to 100 on both axes, (130, 50) is 30 away.
    return glm::distance(point, glm::clamp(point, tile.corner(), tile.corner() + tile.size));
}

double heightAbove(const Definition& world, const Relief& relief, const Tile& tile, double altitude) {
    double top = 0;
    // Samples corners, edge middles and centre, and measures from the highest. An eye below that
    // counts as at height 0, which asks for more detail.
    for (int i = 0; i < 9; ++i)
        top = std::max<double>(top, relief.height(tile.point(i % 3, i / 3, 3), tile.lod));
    return std::max(0.0, altitude - world.altitude(top));
}

}  // namespace

std::vector<Tile> tilesInView(const Definition& world, const Relief& relief, const FirstPersonView& view) {
    // Z does not enter the rectangle that select checks, so it needs its own test.
    require(std::isfinite(view.Z), "the view lies outside the world");
    require(view.eyeResolution > 0, "the eye resolution must be above 0");
    const glm::dvec2 eye(view.X, view.Y);
    const auto covers = [&](const Tile& tile) { return distanceAcross(tile, eye) <= view.maxDistance; };
    const auto wanted = [&](const Tile& tile) {
        const double distance =
            std::hypot(distanceAcross(tile, eye), heightAbove(world, relief, tile, view.Z));
        // The floor of 1 m avoids division by zero and caps the demand. An eye resolution of 1000
        // at 250 m asks for 4 samples per metre.
        return view.eyeResolution / std::max(distance, 1.0);
    };
    return select(world, {eye - view.maxDistance, eye + view.maxDistance, covers, wanted});
}

std::vector<Tile> tilesInZone(const Definition& world, const ZoneView& view) {
    require(view.resolution >= 0, "the zone's resolution must not be negative");
    const BBox& box = view.bbox;
    const glm::dvec2 low(box.xmin, box.ymin), high(box.xmax, box.ymax);
    const auto covers = [&](const Tile& tile) {
        // A box wholly above or below the world's altitudes covers no tile. The strict comparisons
        // leave out tiles that only touch its sides.
        return box.zmin <= world.maxAltitude && box.zmax >= world.minAltitude &&
               glm::all(glm::lessThan(tile.corner(), high)) &&
               glm::all(glm::greaterThan(tile.corner() + tile.size, low));
    };
    // A resolution of 0 is met by any tile, so the base tiles stay whole.
    return select(world, {low, high, covers, [&](const Tile&) { return view.resolution; }});
}

}  // namespace vesk::ombra
