#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace vesk {

/// 0 up to `from`, 1 beyond `to`, and an S between. `to` may be the lesser.
inline float ramp(float from, float to, float value) {
    const float share = inverseLerp(from, to, value);
    return share * share * (3 - 2 * share);
}

/// Seeded smooth noise from -1 to 1, quick enough to ask for every texel of a landscape.
class Noise {
public:
    explicit Noise(Random random) {
        for (float& value : lattice_) value = random.range(-1.f, 1.f);
    }

    /// Bumps about `size` metres across. Each size is a pattern of its own.
    float operator()(Vec2 place, float size) const {
        // Turned and shifted, so that the lattice lines up with nothing.
        const Vec2 p = Vec2{0.8f * place.x + 0.6f * place.y, 0.8f * place.y - 0.6f * place.x} / size + size;
        const Vec2 corner = glm::floor(p), share = (p - corner) * (p - corner) * (3.f - 2.f * (p - corner));
        const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
        return glm::mix(glm::mix(at(x, y), at(x + 1, y), share.x),
                        glm::mix(at(x, y + 1), at(x + 1, y + 1), share.x), share.y);
    }

    /// The same with finer and fainter layers on top.
    float layered(Vec2 place, float size, int layers) const {
        float sum = 0, weight = 0.62f;
        for (int layer = 0; layer < layers; ++layer, size *= 0.47f, weight *= 0.45f) {
            sum += weight * (*this)(place, size);
            place = {0.87f * place.x - 0.49f * place.y, 0.49f * place.x + 0.87f * place.y};
        }
        return sum;
    }

private:
    static constexpr int period = 64;
    float at(int x, int y) const { return lattice_[(y & (period - 1)) * period + (x & (period - 1))]; }

    std::array<float, period * period> lattice_;
};

}  // namespace vesk
