#pragma once

#include "ombra/definition.h"

namespace vesk::ombra {

/// The shape of the ground as a function of place alone, which is why tiles meet without a seam.
class Relief {
public:
    explicit Relief(const Definition& world);

    /// From 0 at the world's least altitude to 1 at its greatest.
    float height(glm::dvec2 point, int lod) const;

private:
    struct Octave {
        glm::dvec2 cellsPerMetre, shift;
        std::int64_t period;
        float strength;
    };

    /// From 0 in the lowlands to 1 in the mountains.
    float biome(const BiomeSettings& biomes, glm::dvec2 point) const;

    const Definition& world_;
    std::vector<Octave> octaves_;
};

/// A gradient (rise over run) as a share of the right angle.
inline float steepness(glm::vec2 gradient) { return std::atan(glm::length(gradient)) / glm::radians(90.0f); }

}  // namespace vesk::ombra
