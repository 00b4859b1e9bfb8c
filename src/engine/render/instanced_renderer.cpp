/*
 * Sorts the copies of a mesh into a grid of cells in world space, which is kept until the
 * instances or the node's pose change. For each draw list, submit() skips cells that are out of
 * sight or reach and passes the others, near to far, to choose(). That tests the members one by
 * one and gathers them by level of detail.
 */
#include "engine/render/instanced_renderer.h"

namespace vesk {
namespace {

constexpr float cellSide = 40;
constexpr float shrinkingShare = 0.15f;  // of the distance at which copies are gone

}  // namespace

void InstancedRenderer::sortIntoCells() {
    std::map<std::pair<int, int>, Cell> byPlace;
    for (const Instance& instance : instances->items) {
        const Mat4 matrix = node().matrix() * instance.matrix();
        const Bounds box = mesh->keptBounds().transformed(matrix);
        // Cells are centred on multiples of 40: x = 50 gives 1.25, so cell 1.
        Cell& cell = byPlace[{roundToInt(matrix[3].x / cellSide), roundToInt(matrix[3].z / cellSide)}];
        cell.bounds.include(box);
        // The transpose turns rows into columns, of which three are kept, each with its part of
        // the position in w. The dropped row of a pose is 0, 0, 0, 1.
        cell.members.push_back(
            {{glm::mat3x4(transpose(matrix)), toPixel(instance.tint)}, box.center(), length(box.size()) / 2});
    }
    cells_.clear();
    for (auto& [place, cell] : byPlace) cells_.push_back(std::move(cell));
    sorted_ = instances;
    sortedPose_ = node().poseVersion();
}

void InstancedRenderer::choose(const Cell& cell, const DrawList& list) {
    const bool ends = !meshOf(levels.size());
    for (const Member& member : cell.members) {
        const float away = list.detailDistance(member.center);
        const std::size_t level = levelAt(away);
        if (!meshOf(level) || !list.frustum.touches(member.center, member.radius)) continue;
        PlacedCopy& copy = chosen_[level].emplace_back(member.copy);
        if (!ends) continue;
        // If the last level starts at 100, a copy has its full size up to 85, half of it at 92.5
        // and none at 100.
        const float size = clamp01((1 - away / levels.back().from) / shrinkingShare);
        // The position in w is left alone, so the copy shrinks in place.
        for (int row = 0; row < 3; ++row) copy.rows[row] *= Vec4(size, size, size, 1);
    }
}

void InstancedRenderer::submit(DrawList& list) {
    if (!mesh || !instances) return;
    // Editing the instances in place changes neither value, which is why markChanged() empties
    // sorted_.
    if (sorted_ != instances || sortedPose_ != node().poseVersion()) sortIntoCells();
    const float reach = meshOf(levels.size()) ? INFINITY : levels.back().from * list.viewer.detail;

    // Near cells first, so that they hide the far ones before those are shaded.
    std::vector<std::pair<float, const Cell*>> seen;
    for (const Cell& cell : cells_)
        if (const float away = cell.bounds.distanceTo(list.viewer.position);
            away < reach && list.sees(cell.bounds))
            seen.emplace_back(away, &cell);
    std::ranges::sort(seen);

    chosen_.resize(levels.size() + 1);
    for (auto& copies : chosen_) copies.clear();
    Bounds all;
    for (const auto& [away, cell] : seen) {
        choose(*cell, list);
        all.include(cell->bounds);
    }
    for (std::size_t level = 0; level < chosen_.size(); ++level)
        if (!chosen_[level].empty())
            list.add({.mesh = meshOf(level), .bounds = all, .copies = chosen_[level]}, drawnMaterials());
}

}  // namespace vesk
