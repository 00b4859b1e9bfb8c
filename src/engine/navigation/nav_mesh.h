#pragma once

#include <memory>

#include "engine/core/resources.h"
#include "engine/core/route.h"
#include "engine/render/terrain_data.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vesk {

/// Everything that a bake reads. It owns it all, so the bake can run on another thread.
struct NavSource {
    Vec3 min, max;
    float cell = 1, clearance = 2;  ///< m
    float steepest = 30;            ///< degrees
    Asset<TerrainData> terrain;
    Vec3 terrainOrigin;
    Asset<Route> route;  ///< if given, only the terrain within `reach` of it counts
    float reach = 0;
    std::vector<Vec3> triangles;  ///< three corners each
};

/// The ground that can be driven on, and the shortest ways over it.
class NavMesh {
public:
    explicit NavMesh(const NavSource& source);  ///< throws if there is no such ground

    /// The first corners of the way after `from`, which ends as near `to` as it gets. None from far off the
    /// mesh.
    std::vector<Vec3> path(Vec3 from, Vec3 to) const;

private:
    std::shared_ptr<dtNavMesh> mesh_;
    std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace vesk
