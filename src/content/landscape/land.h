#pragma once

#include "content/landscape/relief.h"

namespace vesk {

/// A landscape laid around one track: all that planting, lighting and painting start from.
struct Land {
    const Landscape& landscape;
    const Noise& noise;
    const CarvedTrack& track;
    const Relief& relief;
    Box2 area;

    /// Above 0 within blotches of that size which cover that share of the land.
    float blotch(Vec2 place, float size, float cover) const {
        if (cover >= 1) return 1;
        return noise.layered(place, size, 3) + (cover - 0.5f);
    }

    /// How fully a patch covers a place, from 0 to 1.
    float share(const Landscape::Patch& patch, Vec2 place, float height) const {
        const float above = height - landscape.waterLevel();
        if (patch.upTo && above > 1.5f * *patch.upTo) return 0;
        const float low = patch.upTo ? ramp(1.15f, 0.85f, above / *patch.upTo + 0.3f * noise(place, 7)) : 1;
        return low * ramp(-0.035f, 0.035f, blotch(place, patch.size, patch.cover));
    }

    Ground naturalGround(Vec2 place) const {
        Ground ground = landscape.ground;
        for (const Landscape::Patch& patch : landscape.patches)
            if (share(patch, place, relief.height(place)) > 0.5f) ground = patch.ground;
        return ground;
    }
};

}  // namespace vesk
