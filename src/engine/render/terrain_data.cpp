/*
 * Samples a landscape's grids at any place. `locate` turns a share of the whole into a cell and a
 * position within it, and the lookups mix that cell's corners. Heights follow the drawn triangles,
 * while normals and weights are blended across all four corners.
 */
#include "engine/render/terrain_data.h"

namespace vesk {
namespace {

struct GridPlace {
    glm::ivec2 cell;
    Vec2 within;
};

GridPlace locate(Vec2 share, glm::ivec2 points) {
    const Vec2 place = clamp(share, 0.f, 1.f) * Vec2(points - 1);
    // Stops one short of the last point, so that the cell's far corners exist: with 5 points, a
    // share of 1 gives cell 3 and 1 within it.
    const glm::ivec2 cell = clamp(glm::ivec2(place), glm::ivec2(0), points - 2);
    return {cell, place - Vec2(cell)};
}

auto blend(const GridPlace& place, auto&& valueAt) {
    const int x = place.cell.x, z = place.cell.y;
    return lerp(lerp(valueAt(x, z), valueAt(x + 1, z), place.within.x),
                lerp(valueAt(x, z + 1), valueAt(x + 1, z + 1), place.within.x), place.within.y);
}

}  // namespace

Vec3 TerrainData::normal(int x, int z) const {
    // Cells between the two samples. At an edge `height` clamps one of them to the point itself,
    // leaving a single cell.
    const Vec2 across(x > 0 && x < points.x - 1 ? 2 : 1, z > 0 && z < points.y - 1 ? 2 : 1);
    const Vec2 fall = Vec2(height(x - 1, z) - height(x + 1, z), height(x, z - 1) - height(x, z + 1)) /
                      (across * cellSize());
    return normalize(Vec3(fall.x, 1, fall.y));
}

float TerrainData::heightAt(Vec2 place) const {
    const auto [cell, within] = locate(place / size, points);
    const float alongX = height(cell.x + 1, cell.y), alongZ = height(cell.x, cell.y + 1);
    // Positive past the diagonal. With corners 10, 12 (+x), 14 (+z) and 20 opposite, (0.75, 0.5)
    // gives 0.25 and a height of 12 * 0.5 + 14 * 0.25 + 20 * 0.25 = 14.5.
    const float beyond = within.x + within.y - 1;
    if (beyond <= 0) return alongX * within.x + alongZ * within.y - height(cell.x, cell.y) * beyond;
    return alongX * (1 - within.y) + alongZ * (1 - within.x) + height(cell.x + 1, cell.y + 1) * beyond;
}

Vec3 TerrainData::normalAt(Vec2 place) const {
    return normalize(blend(locate(place / size, points), [&](int x, int z) { return normal(x, z); }));
}

TerrainData::Weights TerrainData::weightsAt(Vec2 place) const {
    Weights found{};
    if (weights.empty()) return found;
    const GridPlace at = locate(place / size, weightPoints);
    for (int layer = 0; layer < std::min(layerCount, mostLayers); ++layer)
        found[layer] = blend(
            at, [&](int x, int z) { return weights[(z * weightPoints.x + x) * layerCount + layer] / 255.f; });
    return found;
}

int TerrainData::strongestLayerAt(Vec2 place) const {
    const Weights found = weightsAt(place);
    // The first of equals wins, so without weights the answer is layer 0.
    return static_cast<int>(std::ranges::max_element(found) - found.begin());
}

}  // namespace vesk
