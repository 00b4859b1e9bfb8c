#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// Twice the area of the triangle, positive when it turns clockwise as a particle's corners do (y up).
float clockwise(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

class Particles : public GameTest {};

/// A particle is drawn in an outline that leaves out its texture's clear corners, and cuts off nothing that
/// shows, for a round puff and for a glow that reaches almost to its edges.
TEST_F(Particles, AreDrawnWithinWhatTheirTextureShows) {
    for (const auto& [material, mostArea] :
         {std::pair("engine/puff", 0.8f), std::pair("engine/spark", 0.95f)}) {
        Node& node = spawn(fmt::format(
            "ParticleSystem: {{materials: [{}], rate: 0, burst: 1, speed: 0, alphaOverLife: [[0, 1]]}}",
            material));
        step();
        const Vec3 eye(0, 0, -10);
        const Mat4 lens = glm::perspective(glm::radians(60.f), 16 / 9.f, 0.3f, 100.f);
        DrawList list(Viewer{.worldToClip = lens * glm::lookAt(eye, Vec3(0), axis::up), .position = eye});
        node.get<ParticleSystem>()->submit(list);
        ASSERT_EQ(list.items.size(), 1u) << material;

        // Texture rows run downwards; turned upright, the corners go clockwise.
        const Mesh& mesh = *list.items.front().mesh;
        std::vector<Vec2> outline;
        for (const Vertex& corner : mesh.vertices) outline.push_back({corner.uv.x, 1 - corner.uv.y});
        float area = 0;
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
            area += clockwise(outline[0], outline[i], outline[i + 1]) / 2;
        EXPECT_LT(area, mostArea) << material;

        const Texture& texture = *game.resources.get<Material>(material)->texture;
        for (int y = 0; y < texture.size().y; ++y) {
            for (int x = 0; x < texture.size().x; ++x) {
                if (texture.at(x, y).a == 0) continue;
                const Vec2 texel = (Vec2(x, texture.size().y - 1 - y) + 0.5f) / Vec2(texture.size());
                for (std::size_t i = 0; i < outline.size(); ++i)
                    ASSERT_GE(clockwise(outline[i], outline[(i + 1) % outline.size()], texel), 0)
                        << material << " cuts off the texel at " << x << ", " << y;
            }
        }
        node.destroy();
    }
}

}  // namespace
}  // namespace vesk
