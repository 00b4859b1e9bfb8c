#include "engine/render/terrain_patches.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

/// Rolling hills with a steep bank, 256 m across.
Asset<TerrainData> hills() {
    auto data = std::make_shared<TerrainData>();
    data->points = {129, 129};
    data->size = {256, 256};
    for (int z = 0; z < data->points.y; ++z)
        for (int x = 0; x < data->points.x; ++x)
            data->heights.push_back(6 * std::sin(x / 5.f) * std::cos(z / 7.f) +
                                    std::clamp(x - 60, 0, 8) * 2.f);
    return data;
}

/// The skirts hang below the ground and face outwards, so no flap of one stands above it or inside a patch,
/// and a gentle rim takes fewer triangles than two a stretch. On the terrain's outer edge a wall goes down
/// below its lowest ground instead.
TEST(TerrainPatches, SkirtsHangBelowTheRimAndFaceOutwards) {
    const Asset<TerrainData> data = hills();
    TerrainPatches patches(data);
    const Vec3 eye(128, 12, 10);
    const Mat4 camera = glm::perspective(glm::radians(60.f), 16 / 9.f, 0.3f, 2000.f) *
                        glm::lookAt(eye, Vec3(128, 0, 128), axis::up);
    const DrawList list(Viewer{.worldToClip = camera, .position = eye});
    const auto chosen = patches.choose(list, Vec3(0));
    ASSERT_GT(chosen.size(), 10u);

    const float lowest = std::ranges::min(data->heights);
    std::set<int> strides;
    int allWallTriangles = 0;
    for (const auto [patch, morph] : chosen) {
        strides.insert(patch->stride);
        const Mesh& mesh = *patch->mesh;
        const Vec3 middle = patch->bounds.center();
        const auto hangs = [&](const Vertex& vertex) {
            return vertex.position.y < data->heightAt({vertex.position.x, vertex.position.z}) - 0.01f;
        };
        const auto isWall = [](const Vertex& vertex) { return vertex.color.g == 1; };
        int skirtTriangles = 0, wallTriangles = 0;
        const auto& indices = mesh.parts.front();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                         &c = mesh.vertices[indices[i + 2]];
            if (!hangs(a) && !hangs(b) && !hangs(c)) continue;
            const bool wall = isWall(a) && isWall(b) && isWall(c);
            ++(wall ? wallTriangles : skirtTriangles);
            const Vec3 facing = cross(b.position - a.position, c.position - a.position);
            const Vec3 out = (a.position + b.position + c.position) / 3.f - middle;
            EXPECT_GT(facing.x * out.x + facing.z * out.z, 0) << "a skirt faces into its patch";
            for (const Vertex* foot : {&a, &b, &c}) {
                const float ground = data->heightAt({foot->position.x, foot->position.z});
                if (!hangs(*foot)) continue;
                if (wall) {
                    EXPECT_LT(foot->position.y, lowest - 1.9f);
                    EXPECT_GT(dot(foot->normal, out), 0) << "a wall is lit from inside";
                } else {
                    EXPECT_LE(foot->position.y, ground - patch->skirt + 1e-3f);
                }
            }
        }
        // A wall takes two triangles a stretch of its side.
        EXPECT_EQ(wallTriangles % (16 * 2), 0);
        const int skirted = 4 - wallTriangles / (16 * 2);
        EXPECT_GE(skirtTriangles, skirted * 17);  // a triangle a stretch and one to close each side
        EXPECT_LT(skirtTriangles, std::max(skirted * 16 * 2, 1));
        allWallTriangles += wallTriangles;
    }
    EXPECT_GT(strides.size(), 1u) << "the view should take patches of several levels";
    EXPECT_GT(allWallTriangles, 0) << "the view should take the terrain's edge";
}

/// The height that the chosen patches show at a place, each turned `morphed` of the way it is into its
/// parent's shape.
float shownHeight(const std::vector<TerrainPatches::Chosen>& chosen, Vec2 place, float morphed) {
    for (const auto [patch, morph] : chosen) {
        const Bounds& box = patch->bounds;
        if (place.x < box.min.x || place.x > box.max.x || place.y < box.min.z || place.y > box.max.z)
            continue;
        const Mesh& mesh = *patch->mesh;
        const auto& indices = mesh.parts.front();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex* corner[3] = {&mesh.vertices[indices[i]], &mesh.vertices[indices[i + 1]],
                                       &mesh.vertices[indices[i + 2]]};
            const auto flat = [&](int k) { return Vec2(corner[k]->position.x, corner[k]->position.z); };
            const Vec2 a = flat(0), b = flat(1), c = flat(2);
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            if (std::abs(area) < 1e-6f) continue;  // a skirt's flap stands upright
            const float u = ((b.x - place.x) * (c.y - place.y) - (c.x - place.x) * (b.y - place.y)) / area,
                        v = ((c.x - place.x) * (a.y - place.y) - (a.x - place.x) * (c.y - place.y)) / area;
            if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
            const auto y = [&](int k) {
                return corner[k]->position.y + corner[k]->color.r * morph * morphed;
            };
            return u * y(0) + v * y(1) + (1 - u - v) * y(2);
        }
    }
    return NAN;
}

/// Driving along, the ground far ahead changes its detail without a jump: a patch has turned into its
/// parent's shape by the time the parent takes over, and quarters come in with their parent's shape.
TEST(TerrainPatches, DetailChangesWithoutAJump) {
    const Asset<TerrainData> data = hills();
    TerrainPatches patches(data);
    std::vector<Vec2> places;
    for (float x = 20; x < 240; x += 13.3f)
        for (float z = 40; z < 250; z += 12.1f) places.emplace_back(x, z);
    const auto biggestJump = [&](float morphed) {
        std::vector<float> before;
        float biggest = 0;
        for (float along = 0; along < 160; along += 1) {
            const Vec3 eye(128, 14, along);
            const Mat4 camera = glm::perspective(glm::radians(80.f), 16 / 9.f, 0.3f, 2000.f) *
                                glm::lookAt(eye, eye + Vec3(0, -0.3f, 1), axis::up);
            const auto chosen =
                patches.choose(DrawList(Viewer{.worldToClip = camera, .position = eye}), Vec3(0));
            std::vector<float> now;
            for (const Vec2& place : places) now.push_back(shownHeight(chosen, place, morphed));
            for (std::size_t i = 0; i < now.size() && !before.empty(); ++i)
                if (!std::isnan(now[i]) && !std::isnan(before[i]))
                    biggest = std::max(biggest, std::abs(now[i] - before[i]));
            before = now;
        }
        return biggest;
    };
    const float unmorphed = biggestJump(0);
    EXPECT_GT(unmorphed, 0.2f) << "the walk should pass changes of detail";
    EXPECT_LT(biggestJump(1), unmorphed / 5);
}

/// A patch is drawn in pieces that each hold their triangles in both of its shapes, so that a lamp lights the
/// pieces it reaches and leaves the others as they would be. A wreck's fire on a large far patch reaches few.
TEST(TerrainPatches, ALampReachesOnlyThePiecesAroundIt) {
    const Asset<TerrainData> data = hills();
    TerrainPatches patches(data);
    const Vec3 eye(128, 40, -20);
    const Mat4 camera = glm::perspective(glm::radians(60.f), 16 / 9.f, 0.3f, 2000.f) *
                        glm::lookAt(eye, Vec3(128, 0, 128), axis::up);
    const auto chosen = patches.choose(DrawList(Viewer{.worldToClip = camera, .position = eye}), Vec3(0));
    const TerrainPatches::Patch* largest = nullptr;
    for (const auto [patch, morph] : chosen) {
        const auto& indices = patch->mesh->parts.front();
        std::size_t next = 0;
        for (const MeshPiece& piece : patch->pieces) {
            EXPECT_EQ(piece.first, next) << "the pieces follow each other";
            next = piece.first + piece.count;
            for (std::size_t i = piece.first; i < next; ++i) {
                const Vertex& corner = patch->mesh->vertices[indices[i]];
                for (const float morph : {0.f, 1.f})
                    EXPECT_LT(piece.bounds.distanceTo(corner.position + axis::up * corner.color.r * morph),
                              1e-4f);
            }
        }
        EXPECT_EQ(next, indices.size()) << "the pieces hold the whole patch";
        if (!largest || patch->stride > largest->stride) largest = patch;
    }
    ASSERT_TRUE(largest && largest->bounds.size().x > 60);

    const float range = 7;
    const Vec3 middle = largest->bounds.center();
    const Vec3 fire(middle.x, data->heightAt({middle.x, middle.z}) + 1.3f, middle.z);
    std::size_t lit = 0;
    for (const MeshPiece& piece : largest->pieces)
        if (piece.bounds.distanceTo(fire) < range) lit += piece.count;
    EXPECT_LT(lit, largest->mesh->parts.front().size() / 8);
}

}  // namespace
}  // namespace vesk
