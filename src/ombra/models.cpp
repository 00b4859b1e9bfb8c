/*
 * Builds low-polygon trees and rocks from stacked rings, and the small texture that colours them.
 * A colour is an index into the palette: faces store it as a texture coordinate, and modelPalette
 * writes the matching pixel. The dents are random but depend only on ring, side and colour, so the
 * same model and tint give the same mesh each time.
 */
#include "ombra/models.h"

#include "ombra/hash.h"

namespace vesk::ombra {
namespace {

// The tints of each model in turn, then bark.
constexpr glm::vec3 palette[] = {
    {0.13f, 0.34f, 0.2f},  {0.17f, 0.4f, 0.22f},  {0.12f, 0.31f, 0.23f}, {0.22f, 0.43f, 0.21f},
    {0.3f, 0.52f, 0.18f},  {0.4f, 0.58f, 0.2f},   {0.25f, 0.46f, 0.2f},  {0.7f, 0.58f, 0.2f},
    {0.55f, 0.53f, 0.51f}, {0.47f, 0.45f, 0.44f}, {0.6f, 0.56f, 0.5f},   {0.5f, 0.51f, 0.46f},
    {0.36f, 0.25f, 0.17f},
};
// The entry after the three models' tints, 3 * 4 = 12, and the last one in the palette.
constexpr int bark = 3 * modelTints;
constexpr int paletteWidth = 16;

/// A ring of a shape of revolution; with no radius, its tip.
struct Ring {
    float radius, z;
};

// Tint 2 of the rock is 2 * 4 + 2 = 10. A tint outside 0 to 3 would land on another model's
// colours.
int colorOf(Model model, int tint) { return int(model) * modelTints + tint; }

// Corners are not shared between faces, which keeps the shading flat. They must run anticlockwise
// seen from outside and span some area, or the normal is wrong or undefined.
void addFace(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, int color) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const glm::vec3 corner : {a, b, c}) {
        mesh.indices.push_back(int(mesh.vertices.size()));
        // The half aims at the middle of a pixel, so neighbouring colours do not bleed in: bark is
        // 12.5 / 16.
        mesh.vertices.push_back({corner, normal, {(float(color) + 0.5f) / paletteWidth, 0.5f}});
    }
}

/// Joins rings from the bottom up, each turned half a side from the last and dented by `roughness`.
void addLathe(Mesh& mesh, std::vector<Ring> rings, int sides, int color, float roughness = 0) {
    const auto corner = [&](int ring, int side) {
        // Seeded by the corner itself, so the faces that share a corner all get the same dent and
        // no cracks open. The remainder makes the last side meet the first.
        CellRandom random(ring, side % sides, color);
        const float angle = glm::radians(360.0f) * (float(side % sides) + 0.5f * float(ring)) / float(sides);
        const float radius = rings[ring].radius * (1 + random.range(-roughness, roughness));
        const float lift = radius * random.range(-roughness, roughness) / 2;
        return glm::vec3(radius * std::cos(angle), radius * std::sin(angle), rings[ring].z + lift);
    };
    for (int ring = 0; ring + 1 < std::ssize(rings); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const glm::vec3 right = corner(ring, side + 1), above = corner(ring + 1, side);
            // A ring without radius has all its corners in one point, so the triangle with its
            // edge there is left out.
            if (rings[ring].radius > 0) addFace(mesh, corner(ring, side), right, above, color);
            if (rings[ring + 1].radius > 0) addFace(mesh, right, corner(ring + 1, side + 1), above, color);
        }
    }
}

}  // namespace

Mesh modelMesh(Model model, int tint) {
    const int color = colorOf(model, tint);
    Mesh mesh;
    // The trunk starts below the origin and takes the bark colour whatever the tint.
    if (model != Model::rock) addLathe(mesh, {{0.055f, -0.1f}, {0, 0.8f}}, 4, bark);
    switch (model) {
        case Model::pine:
            addLathe(mesh, {{0, 0.2f}, {0.29f, 0.16f}, {0, 0.64f}}, 6, color, 0.12f);
            addLathe(mesh, {{0.22f, 0.41f}, {0, 0.83f}}, 5, color, 0.12f);
            addLathe(mesh, {{0.14f, 0.65f}, {0, 1}}, 5, color, 0.12f);
            break;
        case Model::broadleaf:
            addLathe(mesh, {{0, 0.22f}, {0.36f, 0.4f}, {0.3f, 0.72f}, {0, 0.88f}}, 6, color, 0.18f);
            break;
        case Model::rock: addLathe(mesh, {{0.95f, -0.4f}, {0.62f, 0.55f}, {0, 0.8f}}, 5, color, 0.3f); break;
    }
    return mesh;
}

// Has no trunk and only four sides, which makes 4 triangles for a pine and 8 for a broadleaf. The
// tops are as high as those of the full models.
Mesh distantTreeMesh(Model model, int tint) {
    Mesh mesh;
    if (model == Model::pine)
        addLathe(mesh, {{0.33f, 0.05f}, {0, 1}}, 4, colorOf(model, tint));
    else
        addLathe(mesh, {{0, 0.05f}, {0.44f, 0.5f}, {0, 0.88f}}, 4, colorOf(model, tint), 0.15f);
    return mesh;
}

Texture modelPalette() {
    Texture texture{paletteWidth, 1};
    // Pixels 13 to 15 have no palette entry of their own and repeat the bark.
    for (int i = 0; i < paletteWidth; ++i) texture.append(palette[std::min(i, bark)]);
    return texture;
}

}  // namespace vesk::ombra
