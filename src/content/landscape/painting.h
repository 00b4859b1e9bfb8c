#pragma once

#include "content/landscape/daylight.h"

namespace vesk {

/// One texel of the ground.
struct Paint {
    glm::u8vec4 land;   ///< the colour off the track, and in alpha how much sun reaches it
    glm::u8vec4 track;  ///< the colour on it, and in alpha where across it the texel lies (see terrain shader)
    Ground ground = Ground::grass;
};

/// Colours the land, with as many texels as `light` has values, and says what the wheels find on each.
Grid<Paint> paintGround(const Land& land, const Daylight& light);

}  // namespace vesk
