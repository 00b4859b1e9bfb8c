/*
 * Builds and measures triangle meshes whose parts index one shared list of vertices. A change
 * shows to others through the revision, which clear() and recomputeNormals() advance. addQuad()
 * doesn't, so follow the last quad with recomputeNormals() or markChanged().
 */
#include "engine/render/mesh.h"

namespace vesk {

void Mesh::clear() {
    vertices.clear();
    for (auto& part : parts) part.clear();
    markChanged();
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, std::size_t part) {
    if (parts.size() <= part) parts.resize(part + 1);
    // With 4 vertices present, the triangles are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    parts[part].insert(parts[part].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::recomputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (const auto& part : parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            Vertex &a = vertices[part[i]], &b = vertices[part[i + 1]], &c = vertices[part[i + 2]];
            // Its length is twice the triangle's area, so larger triangles weigh more.
            const Vec3 byArea = cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += byArea;
        }
    }
    // A vertex without a triangle has a sum of zero, which normalizing would turn into NaN.
    for (Vertex& vertex : vertices)
        vertex.normal = dot(vertex.normal, vertex.normal) > 0 ? normalize(vertex.normal) : axis::up;
    markChanged();
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const auto& part : parts) count += part.size() / 3;
    return count;
}

Bounds Mesh::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

const Bounds& Mesh::keptBounds() const {
    // Vertices edited without markChanged() still give the old box.
    return kept_.of(revision, [this] { return bounds(); });
}

}  // namespace vesk
