/*
 * Decides what a viewer sees and in which order it is drawn. A frustum made from the viewer's
 * matrix tests boxes and spheres, and the list splits meshes into one item per part before sorting
 * them. Adding a ready item makes no visibility test; that is left to the caller.
 */
#include "engine/render/draw_list.h"

namespace vesk {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x <= w, and likewise for y and z, so plane 0 is w + x and
        // plane 1 is w - x. Dividing by the normal's length turns later dot products into true
        // distances, which the radius test needs.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        planes_[i] = plane / length(Vec3(plane));
    }
}

bool Frustum::touches(const Bounds& box) const {
    const Vec4 center(box.center(), 1);
    const Vec3 reach = box.size() * 0.5f;
    // A box is refused only when wholly behind one plane, so one beyond a corner of the frustum
    // may still pass.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return dot(plane, center) >= -dot(abs(Vec3(plane)), reach); });
}

bool Frustum::touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return dot(plane, Vec4(center, 1)) >= -radius; });
}

void DrawList::add(DrawItem item, std::span<const Asset<Material>> materials) {
    for (item.part = 0; item.part < item.mesh->parts.size(); ++item.part) {
        // Parts beyond the last material share it: with 2 materials, parts 1, 2 and 3 use index 1.
        // There must be at least one.
        item.material = materials[std::min(item.part, materials.size() - 1)].get();
        if (item.mesh->parts[item.part].empty()) continue;
        if (viewer.forShadows && (item.material->decal || item.material->blend == Material::Blend::Additive ||
                                  item.material->color.a < 0.5f))
            continue;
        items.push_back(item);
    }
}

void DrawList::add(const Mesh& mesh, const Mat4& matrix, std::span<const Asset<Material>> materials) {
    const Bounds box = mesh.keptBounds().transformed(matrix);
    if (sees(box)) add({.mesh = &mesh, .matrix = matrix, .bounds = box}, materials);
}

constexpr float nearThings = 25;  // metres

void DrawList::sort() {
    const auto order = [&](const DrawItem& item) -> std::pair<int, float> {
        const Material& material = *item.material;
        const float away = distance(item.bounds.center(), viewer.position);
        // The ground is dear to shade, so what stands near goes first and hides what it may of it. Far things
        // hide little of it and go after, which gets the ground to the driver's threads sooner.
        if (!material.seeThrough()) return {item.isTerrain ? 1 : away < nearThings ? 0 : 2, away};
        return {material.decal ? 2 : material.shader == Material::Shader::Water ? 3 : 4, -away};
    };
    // The group decides first, then the distance, negated for see-through things so that -30 comes
    // before -10.
    std::ranges::stable_sort(items, {}, order);
}

}  // namespace vesk
