#pragma once

#include "content/landscape/daylight.h"
#include "engine/render/texture.h"

namespace vesk {

/// One texel of the ground.
struct Paint {
    Pixel color, track;  ///< as in `TerrainData`
    Ground ground = Ground::grass;
};

/// Colours the land, with as many texels as `light` has values, and says what the wheels find on each.
Grid<Paint> paintGround(const Land& land, const Daylight& light);

}  // namespace vesk
