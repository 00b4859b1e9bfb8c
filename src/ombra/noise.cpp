/*
 * Computes gradient noise: each coordinate is placed in its cell, the four corners are hashed to
 * directions, and their slopes are blended. Nothing is stored, so the result depends on the
 * arguments alone and threads can share these functions.
 */
#include "ombra/noise.h"

#include "ombra/hash.h"

namespace vesk::ombra {
namespace {

// Eight directions, turned off the axes so that the lattice does not show.
constexpr float along = 0.9239f, across = 0.3827f;
// All have length 1, so no direction is stronger than another.
constexpr float gradients[8][2] = {{along, across},   {across, along},   {-across, along}, {-along, across},
                                   {-along, -across}, {-across, -along}, {across, -along}, {along, -across}};

/// Where a coordinate lies between two lattice lines.
struct Span {
    std::int64_t low, high;
    float offset, blend;
};

inline Span locate(double coordinate, std::int64_t period) {
    auto low = static_cast<std::int64_t>(coordinate);
    // The cast rounds towards zero, so negatives need a step down: -0.3 gives 0, then -1 with an
    // offset of 0.7.
    low -= coordinate < double(low);
    const float t = float(coordinate - double(low));
    const float blend = t * t * t * (t * (t * 6 - 15) + 10);
    if (period == 0) return {low, low + 1, t, blend};
    // The second remainder brings negatives into range: with period 4, -1 becomes 3, and its upper
    // neighbour wraps to 0.
    low = (low % period + period) % period;
    return {low, (low + 1) % period, t, blend};
}

inline float slopeFrom(std::uint32_t corner, float x, float y) {
    // The top three bits of the hash choose one of the eight.
    const float* gradient = gradients[corner >> 29];
    return gradient[0] * x + gradient[1] * y;
}

}  // namespace

// At a lattice point the result is 0, as the only corner with any weight is at distance 0.
float perlin(glm::dvec2 point, std::uint32_t seed, std::int64_t period) {
    const Span x = locate(point.x, period), y = locate(point.y, period);
    const float a = slopeFrom(hashCell(x.low, y.low, seed), x.offset, y.offset);
    const float b = slopeFrom(hashCell(x.high, y.low, seed), x.offset - 1, y.offset);
    const float c = slopeFrom(hashCell(x.low, y.high, seed), x.offset, y.offset - 1);
    const float d = slopeFrom(hashCell(x.high, y.high, seed), x.offset - 1, y.offset - 1);
    return glm::mix(glm::mix(a, b, x.blend), glm::mix(c, d, x.blend), y.blend);
}

float fractal(glm::dvec2 point, std::uint32_t seed, int octaves, float persistence, std::int64_t period) {
    float sum = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // The period doubles along with the point, so all octaves repeat over the same distance.
        // The sum is not normalised: three octaves at persistence 0.5 weigh 1.75 in total.
        sum += strength * perlin(point, seed + octave, period << octave);
        // The shift keeps the zeros at lattice points from lining up across octaves.
        point = point * 2.0 + 0.37;
        strength *= persistence;
    }
    return sum;
}

}  // namespace vesk::ombra
