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
/// and a gentle rim takes fewer triangles than two a stretch.
TEST(TerrainPatches, SkirtsHangBelowTheRimAndFaceOutwards) {
    const Asset<TerrainData> data = hills();
    TerrainPatches patches(data);
    const Vec3 eye(128, 12, 10);
    const Mat4 camera = glm::perspective(glm::radians(60.f), 16 / 9.f, 0.3f, 2000.f) *
                        glm::lookAt(eye, Vec3(128, 0, 128), axis::up);
    const DrawList list(Viewer{.worldToClip = camera, .position = eye});
    const auto chosen = patches.choose(list, Vec3(0));
    ASSERT_GT(chosen.size(), 10u);

    std::set<int> strides;
    for (const TerrainPatches::Patch* patch : chosen) {
        strides.insert(patch->stride);
        const Mesh& mesh = *patch->mesh;
        const Vec3 middle = patch->bounds.center();
        const auto hangs = [&](const Vertex& vertex) {
            return vertex.position.y < data->heightAt({vertex.position.x, vertex.position.z}) - 0.01f;
        };
        int skirtTriangles = 0;
        const auto& indices = mesh.parts.front();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                         &c = mesh.vertices[indices[i + 2]];
            if (!hangs(a) && !hangs(b) && !hangs(c)) continue;
            ++skirtTriangles;
            const Vec3 facing = cross(b.position - a.position, c.position - a.position);
            const Vec3 out = (a.position + b.position + c.position) / 3.f - middle;
            EXPECT_GT(facing.x * out.x + facing.z * out.z, 0) << "a skirt faces into its patch";
            for (const Vertex* foot : {&a, &b, &c}) {
                const float ground = data->heightAt({foot->position.x, foot->position.z});
                if (hangs(*foot)) {
                    EXPECT_LE(foot->position.y, ground - patch->skirt + 1e-3f);
                }
            }
        }
        EXPECT_GE(skirtTriangles, 4 * 17);  // a triangle a stretch and one to close each side
        EXPECT_LT(skirtTriangles, 4 * 16 * 2);
    }
    EXPECT_GT(strides.size(), 1u) << "the view should take patches of several levels";
}

}  // namespace
}  // namespace vesk
