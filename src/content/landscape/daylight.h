#pragma once

#include <span>

#include "content/landscape/planting.h"

namespace vesk {

/// How much of the sun (x) and of the sky (y) the ground sees, each from 0 to 1.
using Daylight = Grid<Vec2>;

/// The shade of hollows and of all that stands on the land. The hills' own shadows are the renderer's.
Daylight lightOnGround(const Land& land, std::span<const Stand> stands, int count);

}  // namespace vesk
