#pragma once

#include "content/landscape/land.h"

namespace vesk {

/// One plant, post or rail in its place.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Color tint;
};

/// All the placements of one model.
struct Stand {
    std::string name;
    Plant plant;
    std::vector<Placement> placements;
};

Plant readPlant(const Data& description, Resources& resources);

/// Scatters the landscape's plants in clumps wherever they may grow, which is never on the track or on a site.
std::vector<Stand> plantLand(const Land& land, Random random, Resources& resources);

}  // namespace vesk
