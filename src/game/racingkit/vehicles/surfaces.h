#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/effects/skid_marks.h"

namespace vesk::NOVK {

/// What a slipping tyre does on one kind of ground.
struct Surface {
    enum class SurfaceType { OnRoad, OffRoad };

    std::string surfaceName;
    SurfaceType surfaceType = SurfaceType::OnRoad;  ///< off the road any fast wheel counts as slipping
    int layer = -1;                                 ///< what it is known by: a layer of the terrain,
    Asset<PhysicMaterial> physicMaterial;           ///< or a collider's material
    Asset<Template> skidParticle;
    Asset<AudioClip> skidSound;
    bool allowSkidmark = false;
    bool isPenaltySurface = false;  ///< drifts on it score nothing

    RECORD(Surface, FIELDS(surfaceName, surfaceType, layer, physicMaterial, skidParticle, skidSound,
                           allowSkidmark, isPenaltySurface))
};

/// A ground known by a layer of the terrain, and one known by a collider's material.
using TerrainSurface = Surface;
using PhysicMaterialSurface = Surface;

/// The surfaces of a race's scene.
class SurfaceManager final : public Component {
public:
    std::vector<TerrainSurface> terrainSurfaceTypes;
    std::vector<PhysicMaterialSurface> physicMaterialSurface;

    const Surface* surfaceAt(const WheelHit& hit) const;  ///< none if it is not listed

    COMPONENT(SurfaceManager, FIELDS(terrainSurfaceTypes, physicMaterialSurface))
};

/// The skid marks of all the wheels in a race.
class Skidmark final : public KVT_Skidmarks {
public:
    Skidmark() {
        maxMarks = 1024;
        markWidth = 0.35f;
        minDistance = 1;
    }

    DERIVED_COMPONENT(Skidmark, KVT_Skidmarks)
};

}  // namespace vesk::NOVK
