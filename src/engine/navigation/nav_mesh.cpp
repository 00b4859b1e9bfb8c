/*
 * Bakes walkable ground into a Detour navigation mesh and finds ways over it. The constructor
 * takes a `NavSource` through the Recast stages in `bakePolygons`, where each stage needs what the
 * ones before it left, and packs the polygons into a single tile. `path` then searches that tile
 * through a query set up on the mesh. A failed stage throws out of the constructor, so a finished
 * object can be searched.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <numeric>

namespace vesk {
namespace {

constexpr float cellHeight = 0.1f;                                          // m
constexpr int headroom = 20, step = 7;                                      // in cell heights
constexpr int smallestIsland = 64, smallestRegion = 400, longestEdge = 24;  // in cells
constexpr int mostPolygons = 512, mostCorners = 4, mostSearched = 2048;
// Flat polygons stray from rolling ground, so a point is looked for far above and below.
constexpr Vec3 searchReach{12, 25, 12};

void require(bool done) {
    if (!done) throw std::runtime_error("the navigation mesh could not be baked");
}

/// For each cell, whether it is near enough to the route.
std::vector<bool> corridor(const NavSource& source, const rcHeightfield& field) {
    // With no route every cell starts as near and the loop below does not run. With one, squares
    // of cells are marked around points a quarter of `reach` apart, so they overlap: a reach of 40
    // m and cells of 1 m give a point every 10 m and squares 80 cells wide, cut off at the field's
    // edges.
    std::vector<bool> near(field.width * field.height, !source.route);
    const int radius = roundToInt(source.reach / source.cell);
    for (float along = 0; source.route && along < source.route->length(); along += source.reach / 4) {
        const glm::ivec3 middle = (source.route->at(along).position - source.min) / source.cell;
        for (int z = std::max(middle.z - radius, 0); z < std::min(middle.z + radius, field.height); ++z)
            for (int x = std::max(middle.x - radius, 0); x < std::min(middle.x + radius, field.width); ++x)
                near[z * field.width + x] = true;
    }
    return near;
}

/// A terrain is a height for each cell already, which is far quicker than rasterising its triangles.
void addTerrain(rcContext& context, const NavSource& source, rcHeightfield& field) {
    const std::vector<bool> near = corridor(source, field);
    const Vec3 corner = source.min - source.terrainOrigin;
    const float leastUp = std::cos(radians(source.steepest));
    for (int z = 0; z < field.height; ++z)
        for (int x = 0; x < field.width; ++x) {
            if (!near[z * field.width + x]) continue;
            const Vec2 place = Vec2{corner.x, corner.z} + (Vec2(x, z) + 0.5f) * source.cell;
            // The cell becomes one solid column from the bottom of the field up to the ground:
            // 12.3 m above the bottom gives a top of 123. The lower limit of 1 keeps the column
            // from being empty where the ground lies below the field.
            const int top = std::clamp(roundToInt((source.terrain->heightAt(place) - corner.y) / cellHeight),
                                       1, RC_SPAN_MAX_HEIGHT);
            const bool gentle = source.terrain->normalAt(place).y >= leastUp;
            require(rcAddSpan(&context, field, x, z, 0, top, gentle ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
        }
}

void addTriangles(rcContext& context, const NavSource& source, rcHeightfield& field) {
    const int corners = static_cast<int>(source.triangles.size());
    std::vector<int> indices(corners);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(corners / 3);
    const float* points = &source.triangles[0].x;
    // This call marks the gentle triangles and leaves the entries of the others as they are, so
    // `areas` has to start at zero, which the vector sees to.
    rcMarkWalkableTriangles(&context, source.steepest, points, corners, indices.data(), corners / 3,
                            areas.data());
    require(rcRasterizeTriangles(&context, points, areas.data(), corners / 3, field, 1));
}

std::shared_ptr<rcPolyMesh> bakePolygons(const NavSource& source) {
    rcContext context(false);
    const glm::ivec3 cells = (source.max - source.min) / source.cell + 1.f;
    const std::shared_ptr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, cells.x, cells.z, &source.min.x, &source.max.x, source.cell,
                                cellHeight));
    if (source.terrain) addTerrain(context, source, *field);
    if (!source.triangles.empty()) addTriangles(context, source, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    const std::shared_ptr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headroom, step, *field, *open));
    // Rounded up, so the margin is not less than asked: 2.5 m in cells of 1 m takes off 3 cells.
    // The distance field and the regions are built from what is left walkable, so this comes
    // before them.
    require(
        rcErodeWalkableArea(&context, static_cast<int>(std::ceil(source.clearance / source.cell)), *open));
    require(rcBuildDistanceField(&context, *open));
    require(rcBuildRegions(&context, *open, 0, smallestIsland, smallestRegion));

    const std::shared_ptr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *open, 1.3f, longestEdge, *contours));
    std::shared_ptr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags at 0, and Detour's default filter passes over a polygon with no flag
    // set, so without this no way would be found.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

}  // namespace

NavMesh::NavMesh(const NavSource& source)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const auto polygons = bakePolygons(source);
    dtNavMeshCreateParams tile{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .walkableClimb = step * cellHeight,
                               .cs = source.cell,
                               .ch = cellHeight,
                               .buildBvTree = true};
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    unsigned char* bytes = nullptr;
    int size = 0;
    // Fails when the bake left no polygons, which is how a source without walkable ground ends in
    // a throw.
    require(dtCreateNavMeshData(&tile, &bytes, &size));
    // `DT_TILE_FREE_DATA` hands `bytes` over to the mesh, which frees them along with the tile.
    require(dtStatusSucceed(mesh_->init(bytes, size, DT_TILE_FREE_DATA)));
    require(dtStatusSucceed(query_->init(mesh_.get(), mostSearched)));
}

std::vector<Vec3> NavMesh::path(Vec3 from, Vec3 to) const {
    const dtQueryFilter filter;
    dtPolyRef first = 0, last = 0;
    Vec3 start, end;
    query_->findNearestPoly(&from.x, &searchReach.x, &filter, &first, &start.x);
    query_->findNearestPoly(&to.x, &searchReach.x, &filter, &last, &end.x);
    if (!first || !last) return {};

    std::array<dtPolyRef, mostPolygons> polygons;
    std::array<Vec3, mostCorners> corners;
    int polygonCount = 0, cornerCount = 0;
    // If `last` cannot be reached, or the search runs out of nodes, the polygons lead to the
    // closest one found, and the corners then end there.
    query_->findPath(first, last, &start.x, &end.x, &filter, polygons.data(), &polygonCount, mostPolygons);
    query_->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                             &cornerCount, mostCorners);
    // Leaves out the start itself. The `min` keeps the range valid without corners: 4 give a list
    // of three, 0 an empty one.
    return {corners.begin() + std::min(cornerCount, 1), corners.begin() + cornerCount};
}

}  // namespace vesk
