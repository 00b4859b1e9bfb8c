#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace vesk::ombra {

/// Perlin noise, within about ±0.7, on a lattice of unit cells that repeats after `period` unless that is 0.
float perlin(glm::dvec2 point, std::uint32_t seed, std::int64_t period = 0);

/// Octaves of Perlin noise, each twice as fine and `persistence` times as strong as the last.
float fractal(glm::dvec2 point, std::uint32_t seed, int octaves, float persistence, std::int64_t period = 0);

}  // namespace vesk::ombra
