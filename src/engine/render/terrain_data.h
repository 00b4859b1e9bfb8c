#pragma once

#include "engine/render/texture.h"

namespace vesk {

/// A landscape's heights, grounds and colours. It reaches from its node along +x and +z; places are local
/// metres (x, z), and beyond the edge they give the edge's values.
struct TerrainData {
    static constexpr int mostLayers = 8;
    using Weights = std::array<float, mostLayers>;

    glm::ivec2 points;           ///< along x and z, at least 2 each
    Vec2 size;                   ///< metres
    std::vector<float> heights;  ///< metres, at [z * points.x + x]

    int layerCount = 0;
    glm::ivec2 weightPoints;            ///< this grid also runs from edge to edge
    std::vector<std::uint8_t> weights;  ///< 0 to 255, at [(z * weightPoints.x + x) * layerCount + layer]

    /// Stretched over it all, with row 0 at z = 0. Where the alpha falls below 1 the ground is wet and
    /// shines. The renderer adds the light, the hills' own shadows and a fine grain.
    Asset<Texture> colors;
    /// May be missing. Laid out like `colors`: the colour of a worn track, and in alpha the distance from its
    /// middle, which unlike a colour stays sharp when magnified. Ruts lie below 0.4, and the edge at 0.75.
    Asset<Texture> tracks;
    /// May be empty. A repeating texture for each layer, mixed by the weights; `colors` may then be missing.
    std::vector<Asset<Texture>> layers;
    float layerSize = 15;  ///< metres that one of them covers

    Vec2 cellSize() const { return size / Vec2(points - 1); }
    float height(int x, int z) const {
        return heights[std::clamp(z, 0, points.y - 1) * points.x + std::clamp(x, 0, points.x - 1)];
    }
    Vec3 normal(int x, int z) const;

    /// On the triangles: each cell is split from (x + 1, z) to (x, z + 1).
    float heightAt(Vec2 place) const;
    Vec3 normalAt(Vec2 place) const;  ///< smooth
    Weights weightsAt(Vec2 place) const;
    int strongestLayerAt(Vec2 place) const;
};

}  // namespace vesk
