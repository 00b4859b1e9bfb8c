#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include <glm/glm.hpp>

namespace vesk {

/// A seeded generator (SplitMix64) that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t bits();
    float value();  ///< in [0, 1)
    float range(float least, float most) { return least + (most - least) * value(); }
    int range(int least, int beyond);  ///< `beyond` itself never comes, unless the range is empty
    bool chance(float share) { return value() < share; }
    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();

    auto& pick(auto& items) { return items[range(0, static_cast<int>(std::size(items)))]; }

    void shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)); i > 1; --i)
            std::swap(items[i - 1], items[range(0, i)]);
    }

private:
    std::uint64_t state_;
};

/// Generators for what only looks random, such as effects and backdrops: each draws apart from the game's
/// own, so that a look never changes the course of a run, and each is the same in every run.
struct LookSeeds {
    std::uint64_t next = 1;

    Random nextRandom() { return Random(Random(next++).bits()); }
};

}  // namespace vesk
