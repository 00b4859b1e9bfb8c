#pragma once

#include "content/landscape/painting.h"

namespace vesk {

/// The nodes that show a land and make it solid: sky, terrain, water, plants and the walls at its edge. The
/// first `plants` of the stands grow there by themselves, and go under a node of their own, "Vegetation".
Data::List sceneryNodes(const Land& land, const Grid<Paint>& paint, const std::vector<Stand>& stands,
                        std::size_t plants);

}  // namespace vesk
