/*
 * Finds the listed surface under a wheel, by terrain layer first and by the collider's material
 * after that.
 */
#include "game/racingkit/vehicles/surfaces.h"

#include "engine/render/terrain_data.h"

namespace vesk::NOVK {

const Surface* SurfaceManager::surfaceAt(const WheelHit& hit) const {
    if (!hit.collider) return nullptr;
    if (const auto* terrain = dynamic_cast<const TerrainCollider*>(hit.collider.get())) {
        const Vec3 place = hit.point - terrain->node().position();
        // A terrain layer that is not listed falls through to the material search.
        const auto found = std::ranges::find(
            terrainSurfaceTypes, terrain->data->strongestLayerAt({place.x, place.z}), &Surface::layer);
        if (found != terrainSurfaceTypes.end()) return &*found;
    }
    // Materials match by name and the first entry wins; each entry needs a material, as its name
    // is read unchecked.
    for (const Surface& surface : physicMaterialSurface)
        if (const auto& material = hit.collider->material;
            material && material->name == surface.physicMaterial->name)
            return &surface;
    return nullptr;
}

}  // namespace vesk::NOVK
