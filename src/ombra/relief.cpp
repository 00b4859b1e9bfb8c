/*
 * Turns a place into a height by adding octaves of noise, once as plain hills and once folded into
 * ridges. The constructor prepares scale, shift and strength for each octave. With biomes, a
 * second and much broader noise decides how far a place leans from hills to ridges. The world is
 * kept by reference and must outlive the relief.
 */
#include "ombra/relief.h"

#include "ombra/hash.h"
#include "ombra/noise.h"

namespace vesk::ombra {
namespace {

constexpr double cellsPerBiome = 8;
constexpr std::uint32_t biomeSeed = 100;
constexpr glm::dvec2 biomeShift(1.3, -0.2);  // puts the origin, where journeys start, in the lowlands

/// Rounds off summits and hollows that would leave the range from 0 to 1.
float confine(float height) {
    constexpr float free = 0.4f, margin = 0.5f - free;
    const float excess = std::abs(height - 0.5f) - free;
    if (excess <= 0) return height;
    return 0.5f + std::copysign(free + margin * excess / (margin + excess), height - 0.5f);
}

}  // namespace

Relief::Relief(const Definition& world) : world_(world) {
    if (!world.perlin) return;
    const PerlinSettings& perlin = *world.perlin;
    double total = 0;
    // Totals all octaves, not just those a tile uses, so finer tiles add detail without rescaling
    // the coarse shape.
    for (int i = 0; i < perlin.maxOctaves; ++i) total += std::pow(perlin.persistence, i);
    for (int i = 0; i < perlin.maxOctaves; ++i) {
        double cells = std::min(std::ldexp(perlin.frequency / 2, i - perlin.reference), 1e9);
        // Repeating needs a whole number of cells across the base size: 2.5 becomes 3, which is
        // also the period.
        if (perlin.repeatable) cells = std::ceil(cells);
        CellRandom random(i, 0, world.seed);
        octaves_.push_back({cells / world.tileSystem.baseSize,
                            {random.value(), random.value()},
                            perlin.repeatable ? std::int64_t(cells) : 0,
                            float(std::pow(perlin.persistence, i) / total)});
    }
}

float Relief::height(glm::dvec2 point, int lod) const {
    // Each level of detail adds an octave, up to the number prepared: 4 octaves at lod 3 with a
    // maximum of 6 use 6. Without noise settings the ground is flat.
    const int count = world_.perlin ? std::min(world_.perlin->octaves + lod, world_.perlin->maxOctaves) : 0;
    float hills = 0, ridges = 0, crest = 1;
    for (int i = 0; i < count; ++i) {
        const Octave& octave = octaves_[i];
        const float noise =
            perlin(point * octave.cellsPerMetre + octave.shift, world_.seed + i, octave.period);
        hills += octave.strength * noise;
        // Folding the noise makes crests. Finer ones grow on the coarser, which leaves the valleys smooth.
        const float fold = 1 - 1.6f * std::abs(noise);
        const float ridge = fold * fold * crest;
        ridges += octave.strength * ridge;
        // A ridge of 0.1 lets the next octave through at 0.4, and one of 0.5 or more at full
        // strength.
        crest = std::min(1.0f, 0.25f + 1.5f * ridge);
    }
    if (!world_.biomes) return confine(0.53f + 1.1f * hills);
    return confine(
        glm::mix(0.3f + 0.24f * hills, 0.3f + 0.58f * ridges + 0.3f * hills, biome(*world_.biomes, point)));
}

float Relief::biome(const BiomeSettings& biomes, glm::dvec2 point) const {
    const TileSystem& map = biomes.tileSystem;
    // The root is there because density goes by area: four times the density doubles the scale
    // along each axis.
    point *= map.bufferRes / map.baseSize * std::sqrt(biomes.biomeDensity) / cellsPerBiome;
    float noise = 0, strength = 1;
    // This lod counts noise layers, not the tile's detail, so tiles of any detail agree on the
    // biome. With factor 2 the strength limit stops it after ten layers.
    for (int lod = 0; lod <= map.maxLod && strength > 1e-3f; ++lod) {
        noise += strength * perlin(point + biomeShift, world_.seed + biomeSeed + lod);
        point *= map.factor;
        strength /= float(map.factor);
    }
    // Noise of 0.05 gives an even mix of 0.5, and a higher limitBrightness sharpens the change
    // between biomes.
    return glm::smoothstep(-1.0f, 1.0f, (noise - 0.05f) * float(biomes.limitBrightness) * 0.75f);
}

}  // namespace vesk::ombra
