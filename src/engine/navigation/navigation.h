#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace vesk {

class NavMesh;

/// Bakes a navigation mesh from the scene's still colliders, in the background, when the scene starts.
class NavSurface final : public Component {
public:
    LayerMask layers;
    float reach = 40;     ///< m around the scene's `Course`, or with none around this node
    float cell = 1;       ///< m
    float clearance = 2;  ///< m that a way keeps from obstacles
    float steepest = 30;  ///< degrees
    bool baked = false;

    std::vector<Vec3> path(Vec3 from, Vec3 to) const;  ///< its first corners; none before the bake

    COMPONENT(NavSurface, FIELDS(layers, reach, cell, clearance, steepest, baked))

private:
    void onStart() override;

    std::shared_ptr<const NavMesh> mesh_;
};

/// Knows the way from its node to a place, and moves nothing. With no mesh underfoot it points straight
/// there.
class NavAgent final : public Component {
public:
    Vec3 destination;

    Vec3 desiredDirection();  ///< level, of length 1

    COMPONENT(NavAgent, FIELDS(destination))

private:
    std::vector<Vec3> corners_;
    double plannedAt_ = -1;
};

}  // namespace vesk
