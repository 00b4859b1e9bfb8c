#pragma once

#include "engine/core/codec.h"

namespace vesk {

/// What one quality level buys.
struct Quality {
    int shadowSize = 0;       ///< texels; 0 for no shadows
    float shadowRadius = 30;  ///< metres
    bool softShadows = false;
    int samples = 0;          ///< of anti-aliasing
    int anisotropy = 1;
    float detail = 1;  ///< multiplies the distances of the levels of detail
    int lamps = 4;
    RECORD(Quality, FIELDS(shadowSize, shadowRadius, softShadows, samples, anisotropy, detail, lamps))
};

}  // namespace vesk
