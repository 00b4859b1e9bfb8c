#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vesk {

/// Dents the bodywork of the car on its node, and beats it out again.
class Dents final : public Component {
public:
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;
    float damageRadius = 0.5f;   ///< m around a contact
    float maximumDamage = 0.5f;  ///< m that a point may move; 0 for no limit
    float damageMultiplier = 1;
    float randomizeVertices = 1;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    Quat rot{1, 0, 0, 0};  ///< turns every dent
    bool repairNow = false, repaired = true;

    /// `blow` is the part of the other body's velocity that does the harm, in m/s.
    void DeformMesh(const Collision& collision, Vec3 blow);

    COMPONENT(Dents, FIELDS(deformableMeshFilters, damageRadius, maximumDamage, damageMultiplier,
                            randomizeVertices, minimumVertDistanceForDamagedMesh, rot, repairNow, repaired))

private:
    void onCreate() override;
    void onUpdate() override;
    void dent(Mesh& mesh, const Mesh& original, Vec3 point, Vec3 push) const;

    std::vector<Asset<Mesh>> originalMeshData_;
};

/// The label that says how damaged the car is.
class damage final : public Component {
public:
    COMPONENT(damage)

private:
    void onStart() override;
};

/// Throws the body on its node, in its own axes, as it appears.
class Thrown final : public Component {
public:
    Vec3 velocity, spin;  ///< m/s and rad/s

    COMPONENT(Thrown, FIELDS(velocity, spin))

private:
    void onStart() override;
};

}  // namespace vesk
