#pragma once

#include "engine/scene/template.h"

namespace vesk {

/// Turns `cityBlocks: {size, pavement, cell, seed, kinds}` on a node into the `blocks` of its `ChaseStreets`:
/// for each kind named (fountainSquare, statueSquare, treeSquare, offices, homes, park, carPark, shops, works
/// and fuel), a town block at night with its pavement, its lamps, what stands on it and the streets of its
/// cell, and the footprints of all that a car cannot drive through.
Data expandCityBlocks(const Data& node, const Expansion& expansion);

}  // namespace vesk
