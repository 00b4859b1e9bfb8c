#pragma once

#include <numeric>

#include "engine/core/math.h"

/// Exact tests for the two common shapes of a phone held upright.
namespace vesk::AspectRatio {

using std::gcd;
inline glm::ivec2 reduced(glm::ivec2 screen) { return screen / std::max(gcd(screen.x, screen.y), 1); }
inline bool isFourThreeAspect(glm::ivec2 screen) { return reduced(screen) == glm::ivec2(3, 4); }
inline bool isSixteenNineAspect(glm::ivec2 screen) { return reduced(screen) == glm::ivec2(9, 16); }

}  // namespace vesk::AspectRatio
