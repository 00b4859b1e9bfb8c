#pragma once

#include "content/landscape/planting.h"

namespace vesk {

/// How much of the sun (x) and of the sky (y) the ground sees, each from 0 to 1.
using Daylight = Grid<Vec2>;

/// What the hills alone let through.
Daylight lightOnRelief(const Land& land);

/// The same, with `count` values to a side, and with the shade of all that stands on the land.
Daylight lightOnGround(const Land& land, const Daylight& onRelief, const std::vector<Stand>& stands, int count);

}  // namespace vesk
