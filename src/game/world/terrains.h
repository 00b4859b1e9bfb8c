#pragma once

#include "engine/render/terrain_data.h"
#include "engine/scene/node.h"
#include "game/world/collector.h"

namespace vesk::Ombra {

/// Turns the generator's terrains into engine terrain data.
struct Terrains {
    using Grid = std::vector<std::vector<float>>;

    /// The transposed grid: out[i][j] = in[j][i].
    static Grid InvertAxis(const Grid& heights);
    /// The heights, in metres above the box's floor, rows along the engine's z.
    static void ReadTerrainData(TerrainData& tData, const Native& native, Handle handle);
    /// A layer for each of the terrain's distributions, with its share of the ground and its texture.
    static void ReadTerrainTextures(TerrainData& tData, Handle terrainHandle, const Collector& collector);
    /// Places a tile on its box, whose z is the generator's up.
    static void UpdateTerrainBBox(Node& tile, TerrainData& tData, const BBox& b);

    static int GetResolution(const Native& native, Handle terrain);
    /// n by n values from 0 to 1, row after row.
    static std::vector<float> ReadValues(const Native& native, Handle terrain);
};

}  // namespace vesk::Ombra
