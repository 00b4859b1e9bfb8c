#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/template.h"

namespace vesk {

/// The entries of the ground table, which are also a terrain's layers.
namespace ground {
enum Index { asphalt, grass, sand, dirt, hardSand, hardSandDark };
}

/// How each ground grips, drags and gives way: `game().shared<KVT_GroundMaterials>()`. Levels and zones write
/// to it, and what they write holds for the rest of the run.
struct KVT_GroundMaterials {
    struct GroundMaterialFrictions {
        Asset<PhysicMaterial> groundMaterial;  ///< a collider of this material is this ground
        float forwardStiffness = 1, sidewaysStiffness = 1;
        float slip = 0.25f;  ///< a wheel that slips more than this skids
        float damp = 1;      ///< N·m of drag on a wheel for each rad/s
        float glubina = 0;   ///< m that a wheel sinks in
        Asset<Template> groundParticles, skidmark;
        Asset<AudioClip> groundSound;  ///< of a skid
        float volume = 1;
        RECORD(GroundMaterialFrictions, FIELDS(groundMaterial, forwardStiffness, sidewaysStiffness, slip,
                                               damp, glubina, groundParticles, skidmark, groundSound, volume))
    };
    struct TerrainFrictions {
        Asset<PhysicMaterial> groundMaterial;
        std::vector<int> splatmapIndexes;  ///< the ground of each of the terrain's layers
        RECORD(TerrainFrictions, FIELDS(groundMaterial, splatmapIndexes))
    };

    explicit KVT_GroundMaterials(Game& game);

    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    int groundAt(const Collider& collider, Vec3 point) const;  ///< asphalt for anything unknown

    void SetForwardStiffness(int index, float value) { frictions.at(index).forwardStiffness = value; }
    void SetSidewaysStiffness(int index, float value) { frictions.at(index).sidewaysStiffness = value; }
    void SetGlubina(int index, float value) { frictions.at(index).glubina = value; }
    void SetDamp(int index, float value) { frictions.at(index).damp = value; }

    RECORD(KVT_GroundMaterials, FIELDS(frictions, terrainFrictions))
};

}  // namespace vesk
