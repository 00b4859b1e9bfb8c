#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/resources.h"

namespace vesk {

class Texture;

struct OverlayVertex {
    Vec2 position;  ///< pixels from the bottom left
    Vec2 uv;        ///< (0, 0) is the texture's top left
    Color color;
};

/// Flat triangles that are drawn over the cameras' pictures, in order. The interface fills it for each drawn
/// frame.
struct Overlay {
    struct Batch {
        Asset<Texture> texture;  ///< none for plain colour
        Box2 clip;
        std::vector<OverlayVertex> triangles;
    };
    std::vector<Batch> batches;
};

}  // namespace vesk
