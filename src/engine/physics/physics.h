#pragma once

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace vesk {
namespace physics {
class World;
}

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;  ///< how far the ray or shape went
};

/// What a cast may hit.
struct CastFilter {
    std::optional<LayerMask> layers;  ///< otherwise `castLayers` of `settings/physics.yaml`
    const Node* ignore = nullptr;     ///< nothing within this node
    bool triggers = false;
};

/// The simulation, and the questions that can be put to it: `game().shared<Physics>()`.
class Physics final : public System {
public:
    explicit Physics(Game& game);
    ~Physics() override;

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Each gives the nearest hit, passing over colliders that it starts in. A direction need not be of
    // length 1.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float distance,
                                      const CastFilter& filter = {});
    std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, const CastFilter& filter = {});
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                         const CastFilter& filter = {});
    std::optional<RaycastHit> boxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction,
                                      float distance, const CastFilter& filter = {});
    /// One hit for each collider on the way, the nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float distance,
                                       const CastFilter& filter = {});
    std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, const CastFilter& filter = {});

    void ignoreCollision(const Collider& one, const Collider& other, bool ignore = true);
    void ignoreLayerCollision(int layer, int other, bool ignore = true);

    physics::World& world() { return *world_; }  ///< for this folder

private:
    void beforePhysicsStep() override;
    void simulate() override;
    void afterPhysics() override;

    const Clock& clock_;
    std::unique_ptr<physics::World> world_;
};

}  // namespace vesk
