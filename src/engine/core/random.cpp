/*
 * Steps a 64-bit state and scrambles it; all other draws are built on that, so the order and
 * number of calls decide every later result.
 */
#include "engine/core/random.h"

namespace vesk {

std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float Random::value() { return static_cast<float>(bits() >> 40) * 0x1p-24f; }

int Random::range(int least, int beyond) {
    if (beyond <= least) return least;
    // Widened first, as from -2000000000 to 2000000000 the count overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{beyond} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(bits() % count));
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        const glm::vec2 point{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (dot(point, point) <= 1) return point;
    }
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const glm::vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (dot(point, point) <= 1) return point;
    }
}

}  // namespace vesk
