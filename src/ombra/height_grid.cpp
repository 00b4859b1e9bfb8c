/*
 * Fills a tile's heights from the cache or else from the relief, then measures the surface and its
 * slopes. Rows can be filled in parallel because each writes only its own stretch of the array.
 * The world is kept by reference and must outlive the grid.
 */
#include "ombra/height_grid.h"

#include "ombra/parallel.h"

namespace vesk::ombra {
namespace {

constexpr int smallestCached = 64;  // a smaller grid is made faster than a file is opened
constexpr int smallestThreaded = 512;

}  // namespace

// The last index plus one is the size: for n = 3 that is 24 + 1, or 5 by 5.
HeightGrid::HeightGrid(const Definition& world, const Relief& relief, const Tile& tile, int n,
                       const HeightCache& cache)
    : world_(world), tile_(tile), n_(n), heights_(index(n, n) + 1) {
    const std::string name = std::to_string(world.fingerprint) + "_" + tile.name() + "_" + std::to_string(n);
    if (n >= smallestCached && cache.load(name, heights_)) return;

    const auto fillRow = [&](int row) {
        for (int i = -1; i <= n; ++i)
            heights_[index(i, row - 1)] = relief.height(point(i, row - 1), tile.lod);
    };
    if (n >= smallestThreaded)
        inParallel(n + 2, fillRow);
    else
        for (int row = 0; row < n + 2; ++row) fillRow(row);
    if (n >= smallestCached) cache.store(name, heights_);
}

double HeightGrid::surface(glm::dvec2 place) const {
    const glm::dvec2 at = (place - tile_.corner()) / spacing();
    // A place on the far edge falls in the last cell with t = 1, so no corner past the grid is
    // read.
    const glm::ivec2 cell = glm::clamp(glm::ivec2(at), 0, n_ - 2);
    const glm::dvec2 t = at - glm::dvec2(cell);
    const double first = surface(cell.x, cell.y), last = surface(cell.x + 1, cell.y + 1);
    const double side = t.x > t.y ? surface(cell.x + 1, cell.y) : surface(cell.x, cell.y + 1);
    // With first 10, side 12, last 16 and t = (0.75, 0.25), this is 10 + 1.5 + 1 = 12.5.
    return first + (side - first) * std::max(t.x, t.y) + (last - side) * std::min(t.x, t.y);
}

glm::vec2 HeightGrid::gradient(int i, int j) const {
    const glm::dvec2 rise(surface(i + 1, j) - surface(i - 1, j), surface(i, j + 1) - surface(i, j - 1));
    return rise / (2.0 * spacing());
}

}  // namespace vesk::ombra
