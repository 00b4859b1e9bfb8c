/*
 * Picks the mesh and materials that a renderer is drawn with, and copies a shared one when its
 * user wants to edit it. `submit` culls by the bounds of `mesh`, whichever level is drawn, then
 * chooses the level by distance. Both drawing and `material` go through `drawnMaterials`, which
 * fills empty slots in place.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"

namespace vesk {

Asset<Material> Renderer::defaultMaterial() const { return resources().get<Material>("engine/plain"); }

std::span<const Asset<Material>> Renderer::drawnMaterials() {
    if (materials.empty()) materials.emplace_back();
    for (Asset<Material>& each : materials)
        if (!each) each = defaultMaterial();
    return materials;
}

const Asset<Material>& Renderer::material(std::size_t slot) {
    if (slot >= drawnMaterials().size())
        throw std::runtime_error(fmt::format("{} has no material slot {}", node().path(), slot));
    own_.resize(materials.size());
    // Compares pointers: a slot that was given another material since the last call no longer
    // matches, and is copied afresh.
    if (own_[slot] != materials[slot])
        materials[slot] = own_[slot] = std::make_shared<Material>(*materials[slot]);
    return materials[slot];
}

Mesh& MeshRenderer::ownMesh() {
    if (!mesh || mesh != ownMesh_)
        mesh = ownMesh_ = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return *mesh;
}

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->keptBounds().transformed(node().matrix()) : Bounds{};
}

std::size_t MeshRenderer::levelAt(float distance) const {
    // Counts the levels that begin at or before the distance: with starts of 20 and 60, 10 gives
    // 0, 20 gives 1 and 75 gives 2.
    return std::ranges::upper_bound(levels, distance, {}, &DetailLevel::from) - levels.begin();
}

const Mesh* MeshRenderer::shadowOf(std::size_t level) const {
    const Mesh* stand = (level ? levels[level - 1].shadowMesh : shadowMesh).get();
    return stand && meshOf(level) ? stand : meshOf(level);
}

void MeshRenderer::submit(DrawList& list) {
    const Bounds box = bounds();
    if (!list.sees(box)) return;
    const std::size_t level = levelAt(list.detailDistance(box.center()));
    if (const Mesh* shown = list.viewer.forShadows ? shadowOf(level) : meshOf(level))
        list.add({.mesh = shown, .matrix = node().matrix(), .bounds = box}, drawnMaterials());
}

}  // namespace vesk
