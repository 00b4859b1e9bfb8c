#pragma once

#include "engine/render/terrain_data.h"

// The textures that the terrain's shader reads. Each runs from edge to edge, like the heights.
namespace vesk {

/// The normal's x and z in red and green, and in blue how much of the sun the hills let through.
Asset<Texture> makeGroundMap(const TerrainData& data, Vec3 toSun);

/// A terrain's textured layers, in a form that costs the same however many there are.
struct LayerMaps {
    explicit LayerMaps(const TerrainData& data);

    Asset<Texture> colors;  ///< the layers' average colours, mixed by weight
    /// Four layers to a texture: two of weights, then two of each layer's light and dark.
    std::vector<Asset<Texture>> details;
};

}  // namespace vesk
