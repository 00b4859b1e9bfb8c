#pragma once

#include "ombra/height_grid.h"
#include "ombra/items.h"

namespace vesk::ombra {

/// A place on the ground, with its height and steepness from 0 to 1.
struct Site {
    glm::dvec2 point;
    float height, slope;
};

/// From 0 on open ground to 1 deep in a wood.
float forestDensity(const Definition& world, const Site& site);

/// Adds the models, the material and the palette that all trees and rocks share.
void addSceneryModels(Bundle& bundle);

/// Stands a tile's trees and rocks on its mesh: as a node each when it is small, as one mesh when it is
/// larger.
void addScenery(const Definition& world, const Relief& relief, const HeightGrid& grid,
                const std::string& name, Bundle& bundle);

}  // namespace vesk::ombra
