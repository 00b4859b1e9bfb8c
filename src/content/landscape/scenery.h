#pragma once

#include "content/landscape/painting.h"

namespace vesk {

/// The nodes that show a land and make it solid: sky, terrain, water, plants and the walls at its edge.
Data::List sceneryNodes(const Land& land, const Grid<Paint>& paint, const std::vector<Stand>& stands);

}  // namespace vesk
