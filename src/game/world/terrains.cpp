/*
 * Copies a generated terrain into the engine's TerrainData: heights, then size and position, then
 * layer weights and textures. Resolutions and layer counts from the generator are checked before
 * buffers are sized by them, and a bad one throws.
 */
#include "game/world/terrains.h"

#include <fmt/format.h>

namespace vesk::Ombra {
namespace {

constexpr int largestResolution = 8193;

}  // namespace

// Swaps rows and columns: 2 rows of 3 become 3 rows of 2. Every row must be as long as the first,
// which sets the size of the result.
Terrains::Grid Terrains::InvertAxis(const Grid& heights) {
    Grid out(heights.empty() ? 0 : heights.front().size(), std::vector<float>(heights.size()));
    for (std::size_t j = 0; j < heights.size(); ++j)
        for (std::size_t i = 0; i < heights[j].size(); ++i) out[i][j] = heights[j][i];
    return out;
}

int Terrains::GetResolution(const Native& native, Handle terrain) {
    const int n = native.terrainGetResolution(terrain);
    if (n < 2 || n > largestResolution)
        throw std::runtime_error(fmt::format("a terrain of {} points a side", n));
    return n;
}

std::vector<float> Terrains::ReadValues(const Native& native, Handle terrain) {
    const auto n = static_cast<std::size_t>(GetResolution(native, terrain));
    std::vector<float> values(n * n);
    native.readTerrain(terrain, values.data(), 0);
    return values;
}

// The generator's rows run north, along its y, which is the engine's z: they need no turning.
void Terrains::ReadTerrainData(TerrainData& tData, const Native& native, Handle handle) {
    const int n = GetResolution(native, handle);
    const BBox box = native.terrainGetBBox(handle);
    tData.points = {n, n};
    tData.heights = ReadValues(native, handle);
    // Heights become metres above the box's floor: 0.5 in a box from 0 to 1000 gives 500. The
    // floor itself goes into the node's position.
    for (float& height : tData.heights) height *= float(box.zmax - box.zmin);
}

void Terrains::ReadTerrainTextures(TerrainData& tData, Handle terrainHandle, const Collector& collector) {
    const Native& native = collector.native();
    Handle material = native.terrainGetMaterial(terrainHandle);
    const int k = native.terrainGetLayerCount(terrainHandle);
    if (k < 0 || k > TerrainData::mostLayers)
        throw std::runtime_error(fmt::format("a terrain of {} layers", k));
    const auto map = [&](const char* kind, int layer) {
        return takeString(native.materialGetCustomMap(material, fmt::format("{}{}", kind, layer).c_str()));
    };
    tData.layerCount = k;
    tData.layers.assign(static_cast<std::size_t>(k), nullptr);
    tData.weights.clear();
    for (int i = 0; i < k; ++i) {
        // A layer without a distribution keeps weight 0; if none has one, the weights stay empty.
        if (Handle distribution = collector.GetTerrainHandle(map("distribution", i))) {
            const int n = GetResolution(native, distribution);
            // The first distribution found sets the resolution for all layers, since they share
            // one array.
            if (tData.weights.empty()) {
                tData.weightPoints = {n, n};
                tData.weights.assign(static_cast<std::size_t>(n) * n * k, 0);
            }
            if (tData.weightPoints != glm::ivec2(n))
                throw std::runtime_error("layers of different resolutions");
            const std::vector<float> shares = ReadValues(native, distribution);
            // Weights lie point by point, with all layers of a point together: of 5 layers, layer
            // 3 at point 2 is at index 13. A share of 0.5 is stored as 128.
            for (std::size_t point = 0; point < shares.size(); ++point)
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to 0 and above, where adding a half
                // rounds
                tData.weights[point * k + i] =
                    static_cast<std::uint8_t>(std::clamp(shares[point], 0.f, 1.f) * 255 + 0.5f);
        }
        tData.layers[i] = collector.GetTexture(map("texture", i));
        // A layer without a texture gets a single grey pixel, so no entry stays null.
        if (!tData.layers[i])
            tData.layers[i] = std::make_shared<Texture>(glm::ivec2(1), Color{0.5f, 0.5f, 0.5f, 1});
    }
}

// The generator's height z becomes the engine's y, and its y becomes z. The node stands at the
// box's lowest corner, from which the heights are measured.
void Terrains::UpdateTerrainBBox(Node& tile, TerrainData& tData, const BBox& b) {
    tData.size = {b.xmax - b.xmin, b.ymax - b.ymin};
    tile.setPosition({b.xmin, b.zmin, b.ymin});
}

}  // namespace vesk::Ombra
