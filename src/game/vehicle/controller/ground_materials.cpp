/*
 * Loads the ground table from the settings and finds which of its entries a point on a collider
 * belongs to, by the collider's material or by the layers painted on a terrain.
 */
#include "game/vehicle/controller/ground_materials.h"

#include "engine/render/terrain_data.h"
#include "engine/scene/game.h"

namespace vesk {

KVT_GroundMaterials::KVT_GroundMaterials(Game& game) {
    Codec<KVT_GroundMaterials>::read(*this, game.resources.file("settings", "KVT_GroundMaterials"),
                                     {game.resources});
}

int KVT_GroundMaterials::groundAt(const Collider& collider, Vec3 point) const {
    if (!collider.material) return ground::asphalt;
    // Searched from the end, so the later of two entries with the same material wins.
    for (int index = static_cast<int>(frictions.size()) - 1; index >= 0; --index)
        if (frictions[index].groundMaterial == collider.material) return index;
    const auto painted =
        std::ranges::find(terrainFrictions, collider.material, &TerrainFrictions::groundMaterial);
    const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider);
    if (painted == terrainFrictions.end() || !terrain || !terrain->data) return ground::asphalt;

    const Vec3 place = point - collider.node().position();
    const TerrainData::Weights weights = terrain->data->weightsAt({place.x, place.z});
    // Picks the highest layer with any weight, not the heaviest: weights of 0.7, 0 and 0.3 give
    // layer 2.
    int layer = std::max(terrain->data->layerCount - 1, 0);
    while (layer > 0 && weights[layer] <= 0) --layer;
    return painted->splatmapIndexes.at(layer);
}

}  // namespace vesk
