#pragma once

#include "engine/render/renderer.h"
#include "engine/render/terrain_data.h"

namespace vesk {

class TerrainPatches;

/// Draws a landscape from its node's position, in less detail with distance. It is never turned or scaled.
class Terrain final : public Renderer {
public:
    Asset<TerrainData> data;  ///< to change the land, give it another

    DERIVED_COMPONENT(Terrain, Renderer, FIELDS(data))

    // For points in the world.
    Vec2 placeOf(Vec3 point) const;
    bool covers(Vec3 point) const;
    float heightAt(Vec3 point) const { return node().position().y + data->heightAt(placeOf(point)); }
    Vec3 normalAt(Vec3 point) const { return data->normalAt(placeOf(point)); }
    TerrainData::Weights weightsAt(Vec3 point) const { return data->weightsAt(placeOf(point)); }

    void submit(DrawList& list) override;

    /// The tiles that share its edges, or none: to the left (-x), top (+z), right (+x) and bottom (-z).
    void setNeighbors(Ref<Terrain> left, Ref<Terrain> top, Ref<Terrain> right, Ref<Terrain> bottom) {
        neighbors_ = {left, top, right, bottom};
    }
    const std::array<Ref<Terrain>, 4>& neighbors() const { return neighbors_; }

private:
    void prepare();

    std::shared_ptr<TerrainPatches> patches_;
    Material look_;
    Asset<Texture> groundMap_;
    std::vector<Asset<Texture>> layerMaps_;
    Vec3 shadedFor_;
    std::array<Ref<Terrain>, 4> neighbors_;
};

}  // namespace vesk
