#pragma once

#include "ombra/height_grid.h"
#include "ombra/items.h"

namespace vesk::ombra {

/// A tile's ground, measured from its corner. The skirt around it closes the gaps to tiles of other detail.
Mesh groundMesh(const HeightGrid& grid, int textureRes);

}  // namespace vesk::ombra
