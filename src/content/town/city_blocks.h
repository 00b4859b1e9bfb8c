#pragma once

#include "engine/scene/template.h"

namespace vesk {

/// Turns `cityBlocks: {size, pavement, seed, kinds}` on a node into the `blocks` of its `ChaseStreets`: for
/// each kind named (fountainSquare, statueSquare, treeSquare, offices, homes, park, carPark, shops, works and
/// fuel), a town block at night with its pavement, its lamps and what stands on it, the part of that which
/// casts shadows, and the footprints of all that a car cannot drive through.
Data expandCityBlocks(const Data& node, const Expansion& expansion);

}  // namespace vesk
