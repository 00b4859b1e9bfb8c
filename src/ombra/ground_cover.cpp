/*
 * Works out how much of each ground layer shows at a point and turns that into colors. The
 * constructor paints one texture for each layer in layer order, so an index means the same in both
 * lists. share does the weighing for distributions as well as for paint, which reaches it through
 * landColor and then adds forest, relief and water. The Definition is held by reference and has to
 * outlive the object.
 */
#include "ombra/ground_cover.h"

#include "ombra/noise.h"
#include "ombra/scenery.h"
#include "ombra/surfaces.h"

namespace vesk::ombra {
namespace {

constexpr std::uint32_t patchSeed = 200, surfaceSeed = 300;
constexpr double patchSize = 160;     // m
constexpr double textureRepeat = 96;  // m, of a layer's texture within a painted tile
constexpr glm::vec3 forestFloor(0.2f, 0.36f, 0.17f);
constexpr glm::vec3 shallows(0.33f, 0.66f, 0.68f), deeps(0.13f, 0.35f, 0.54f);

// An empty or reversed range becomes a step at `to`, which also avoids a division by zero.
float ramp(float from, float to, float value) {
    return from < to ? glm::clamp((value - from) / (to - from), 0.0f, 1.0f) : float(value >= to);
}

// The fall is a ramp over negated values. With a to d at 0, 10, 20 and 30, a value of 25 gives 1
// for the climb and 0.5 for the fall, and the smaller one sets the mix.
float response(const Band& band, float value) {
    return glm::mix(band.least, band.most,
                    std::min(ramp(band.a, band.b, value), ramp(-band.d, -band.c, -value)));
}

/// Lighter on crests and darker in gullies, which shows relief finer than the mesh.
float exposure(const HeightGrid& grid, int i, int j) {
    // At the tile's edge this reads points one step outside the grid.
    const double around =
        grid.altitude(i - 1, j) + grid.altitude(i + 1, j) + grid.altitude(i, j - 1) + grid.altitude(i, j + 1);
    const double bulge = (grid.altitude(i, j) - around / 4) / grid.spacing().x;
    // A point 1 m above its neighbours' mean at 10 m spacing gives 1.06. The factor stays between
    // 0.88 and 1.08.
    return 1 + glm::clamp(0.6f * float(bulge), -0.12f, 0.08f);
}

glm::vec3 underWater(glm::vec3 ground, float depth, float shoreWidth) {
    // On land depth is negative: abs keeps the divisor at 7 or more, and the smoothstep leaves the
    // ground as it is. At 7 m the water is halfway to deeps.
    const glm::vec3 water = glm::mix(shallows, deeps, depth / (std::abs(depth) + 7));
    return glm::mix(ground, water, glm::smoothstep(0.0f, shoreWidth, depth));
}

}  // namespace

GroundCover::GroundCover(const Definition& world) : world_(world) {
    for (const GroundLayer& layer : world.texture.layers) {
        const auto seed = std::uint32_t(world.seed + surfaceSeed + 16 * textures_.size());
        textures_.push_back(paintSurface(layer.surface, world.texture.texWidth, seed));
    }
}

void GroundCover::share(const HeightGrid& grid, int i, int j, std::span<float> shares) const {
    const float slope = steepness(grid.gradient(i, j));
    const float patches = 0.25f * fractal(grid.point(i, j) / patchSize, world_.seed + patchSeed, 4, 0.6f);
    // Later layers lie on top, and the first takes what they leave.
    float bare = 1;
    // If the ramps of three layers give 0.25 for the last and 0.4 for the middle one, the last
    // gets 0.25, the middle 0.4 of the remaining 0.75, or 0.3, and the first 0.45.
    for (int index = int(shares.size()) - 1; index > 0; --index) {
        const GroundLayer& layer = world_.texture.layers[index];
        const float fitness = response(layer.height, grid.height(i, j) + layer.slopeFactor * slope) *
                              response(layer.slope, slope);
        // patches shifts the bar one way for odd layers and the other way for even ones, so
        // neighbouring layers gain ground in different places.
        const float bar = 0.42f + (index % 2 ? patches : -patches);
        // The threshold is half the width of the blend: 0.05 around a bar of 0.42 blends from 0.37
        // to 0.47. Without the stop at 0, a wide threshold would give a share even to a fitness of
        // 0.
        shares[index] = bare * ramp(std::max(bar - layer.threshold, 0.0f), bar + layer.threshold, fitness);
        bare -= shares[index];
    }
    if (!shares.empty()) shares[0] = bare;
}

std::vector<std::vector<float>> GroundCover::distributions(const HeightGrid& grid) const {
    std::vector<std::vector<float>> layers(textures_.size());
    std::vector<float> shares(textures_.size());
    for (int j = 0; j < grid.resolution(); ++j) {
        for (int i = 0; i < grid.resolution(); ++i) {
            share(grid, i, j, shares);
            for (std::size_t layer = 0; layer < layers.size(); ++layer)
                layers[layer].push_back(shares[layer]);
        }
    }
    return layers;
}

glm::vec3 GroundCover::landColor(const HeightGrid& grid, int i, int j, std::span<float> shares) const {
    if (shares.empty()) return Surface().color;
    share(grid, i, j, shares);
    const int width = world_.texture.texWidth;
    // A point 24 m into a repeat falls on pixel 64 of 256. The remainder catches a fract that
    // rounds up to 1, as for a tiny negative coordinate.
    const glm::ivec2 pixel = glm::ivec2(glm::fract(grid.point(i, j) / textureRepeat) * double(width)) % width;
    // Seen from afar a pattern would only show how it repeats.
    const float nearness = 1 - ramp(1, 8, float(grid.spacing().x));
    glm::vec3 color(0);
    for (std::size_t layer = 0; layer < shares.size(); ++layer) {
        if (shares[layer] == 0) continue;
        const glm::vec3 plain = world_.texture.layers[layer].surface.color;
        color += shares[layer] * glm::mix(plain, textures_[layer].at(pixel.x, pixel.y), nearness);
    }
    return color;
}

Texture GroundCover::paint(const HeightGrid& grid) const {
    const int n = grid.resolution();
    // Coarser grids get a wider shore: at 10 m spacing it blends over the first 1 m of depth.
    const float shoreWidth = 0.5f + 0.05f * float(grid.spacing().x);
    Texture texture{n, n};
    texture.pixels.reserve(std::size_t(n) * n * 3);
    std::vector<float> shares(textures_.size());
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            glm::vec3 color = landColor(grid, i, j, shares);
            if (world_.trees) {
                const Site site{grid.point(i, j), grid.height(i, j), steepness(grid.gradient(i, j))};
                color = glm::mix(color, forestFloor, 0.7f * forestDensity(world_, site));
            }
            // Relief shades the ground before the water goes over it, so it fades with depth.
            color *= exposure(grid, i, j);
            texture.append(world_.water ? underWater(color, -float(grid.altitude(i, j)), shoreWidth) : color);
        }
    }
    return texture;
}

// Costs a whole paint of the tile.
glm::vec3 GroundCover::averageColor(const HeightGrid& grid) const {
    const Texture picture = paint(grid);
    glm::dvec3 sum(0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) sum += picture.at(x, y);
    return sum / double(picture.width * picture.height);
}

}  // namespace vesk::ombra
