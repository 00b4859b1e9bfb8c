/*
 * Draws a landscape as patches chosen anew for each viewer. `submit` calls `prepare` when the data
 * is another asset, lets the patches pick their detail, renews the ground map if needed and adds
 * an item for each patch. Items point into this component's members, which must therefore last
 * until the list is drawn.
 */
#include "engine/render/terrain.h"

#include "engine/core/pose.h"
#include "engine/render/terrain_maps.h"
#include "engine/render/terrain_patches.h"

namespace vesk {
namespace {

constexpr float sunDrift = 4;        // degrees, after which the hills' shadows are laid anew
constexpr float patternReach = 120;  // metres, as in terrain.glsl

}  // namespace

Vec2 Terrain::placeOf(Vec3 point) const {
    const Vec3 local = point - node().position();
    return {local.x, local.z};
}

bool Terrain::covers(Vec3 point) const { return data && Box2{{}, data->size}.contains(placeOf(point)); }

void Terrain::prepare() {
    patches_ = std::make_shared<TerrainPatches>(data);
    // Makes `submit` lay a new map for the new land, however little the sun has moved.
    groundMap_ = nullptr;
    look_.texture = data->colors;
    layerMaps_.clear();
    if (data->layers.empty() || data->weights.empty()) return;
    LayerMaps maps(*data);
    if (!look_.texture) look_.texture = maps.colors;
    look_.tiling = Vec2(1 / data->layerSize);
    layerMaps_ = std::move(maps.details);
}

void Terrain::submit(DrawList& list) {
    // The hills' shadows are in the ground map, which costs far less than drawing them again.
    if (!data || list.viewer.forShadows) return;
    // Only a different asset is noticed here, not heights edited in place.
    if (!patches_ || patches_->data != data) prepare();
    const Vec3 origin = node().position();
    const auto patches = patches_->choose(list, origin);
    // Measured from the sun of the last map, not of the last frame, so slow drift adds up: in
    // steps of 0.5 degrees the ninth renews it.
    if (!patches.empty() && (!groundMap_ || angleBetween(shadedFor_, list.viewer.toSun) > sunDrift))
        groundMap_ = makeGroundMap(*data, shadedFor_ = list.viewer.toSun);

    for (const auto [patch, morph] : patches) {
        DrawItem item{.mesh = patch->mesh.get(),
                      .matrix = poseMatrix(origin),
                      .bounds = {patch->bounds.min + origin, patch->bounds.max + origin},
                      .groundMap = groundMap_.get(),
                      .isTerrain = true,
                      .morph = morph,
                      .pieces = patch->pieces,
                      .material = &look_};
        // Tracks take the place of the layers' maps, even close by.
        if (patch->tracked)
            item.detailMaps = {&data->tracks, 1};
        else if (item.bounds.distanceTo(list.viewer.position) < patternReach)
            item.detailMaps = layerMaps_;
        list.items.push_back(item);
    }
}

}  // namespace vesk
