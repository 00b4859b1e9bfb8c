/*
 * On creation, bakes the child meshes into this node's space, appends them to one mesh and
 * destroys their nodes. The result goes to the node's renderer, added if there was none, and to
 * its mesh collider.
 */
#include "game/bikes/testscene/mesh_combiner.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vesk {
namespace {

/// Adds `piece`, placed by `matrix`, to `whole`, part by part.
void append(Mesh& whole, const Mesh& piece, const Mat4& matrix) {
    // Normals need the inverse transpose to stay square to the surface under uneven scale, so the
    // matrix must be invertible.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // Taken before the vertices are added: with 120 already there, the piece's index 3 becomes
    // 123.
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (Vertex vertex : piece.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(turn * vertex.normal);
        whole.vertices.push_back(vertex);
    }
    // Parts are joined by number, so part 0 of each piece lands in the same part.
    if (whole.parts.size() < piece.parts.size()) whole.parts.resize(piece.parts.size());
    for (std::size_t part = 0; part < piece.parts.size(); ++part)
        for (const std::uint32_t index : piece.parts[part]) whole.parts[part].push_back(first + index);
}

}  // namespace

void MeshCombiner::onCreate() {
    // The children are measured from this node, as if it stood at the origin unturned and unscaled.
    const Mat4 toHere = glm::inverse(node().matrix());
    auto merged = std::make_shared<Mesh>();
    Ref<MeshRenderer> own = node().get<MeshRenderer>();
    for (const Ref<MeshRenderer>& piece : node().getAllInChildren<MeshRenderer>()) {
        if (piece == own || !piece->mesh) continue;
        append(*merged, *piece->mesh, toHere * piece->node().matrix());
        // A new renderer takes the materials of the first piece with a mesh; an existing one keeps
        // its own.
        if (!own) {
            own = node().add<MeshRenderer>();
            own->materials = piece->materials;
        }
        // Comes after append(), which needs the piece's mesh and matrix.
        piece->node().destroy();
    }
    if (!own || merged->vertices.empty()) return;
    merged->markChanged();
    own->mesh = merged;
    if (const Ref<MeshCollider> collider = node().get<MeshCollider>()) collider->mesh = merged;
}

}  // namespace vesk
