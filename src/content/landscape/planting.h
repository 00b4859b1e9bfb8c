#pragma once

#include "content/landscape/land.h"
#include "engine/render/instanced_renderer.h"

namespace vesk {

/// All the placements of one model.
struct Stand {
    std::string name;
    Plant plant;
    std::vector<Instance> placements;
};

Plant readPlant(const Data& description, Resources& resources);

/// Scatters the landscape's plants in clumps wherever they may grow, which is never on the track or on a site.
std::vector<Stand> plantLand(const Land& land, Random random, Resources& resources);

}  // namespace vesk
