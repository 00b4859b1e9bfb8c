/*
 * Pictures a template without placing it in a scene. The constructor walks the tree for meshes,
 * joins their bounds, then aims and zooms a camera at them; `submit` hands the gathered pieces to
 * a draw list. `rotation` has to be set first, since both the light and the camera's position are
 * turned by it.
 */
#include "engine/render/portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/pose.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

constexpr float filledShare = 0.86f;  // of the picture; the shadow needs the rest

}  // namespace

Portrait::Portrait(const Template& model, const Studio& studio, glm::ivec2 pixels, Resources& resources)
    : size(pixels), rotation(fromEuler({studio.pitch, -studio.yaw, 0})) {
    toLight = rotation * normalized(studio.toLight);
    // Starting from the identity leaves out the root's own pose, as `collect` applies a pose only
    // on the way to a child.
    collect(model, Mat4(1), studio, resources);
    if (pieces_.empty()) throw DataError(fmt::format("'{}' has no mesh to picture", model.name));
    Bounds box;
    for (const Piece& piece : pieces_) box.include(piece.mesh->keptBounds().transformed(piece.matrix));
    frame(box, studio.fieldOfView);
    // Comes after `frame`, which fits every piece gathered so far, so that the floor does not
    // shrink the model.
    addShadow(box, studio.shadow, resources);
}

void Portrait::collect(const Template& node, const Mat4& matrix, const Studio& studio, Resources& resources) {
    for (const Template::Part& part : node.components) {
        if (part.type->name != "MeshRenderer") continue;
        MeshRenderer renderer;
        readComponent(renderer, *part.type, part.fields, {resources});
        if (renderer.materials.empty()) renderer.materials = {resources.get<Material>("engine/plain")};
        if (renderer.mesh) pieces_.push_back({renderer.mesh, matrix, renderer.materials});
    }
    for (const Template& child : node.children)
        if (child.active && std::ranges::count(studio.hidden, child.name) == 0)
            collect(child, matrix * poseMatrix(child.position, child.rotation, child.scale), studio,
                    resources);
}

void Portrait::frame(const Bounds& box, float fieldOfView) {
    // The sphere around the box just touches the view cone: at 22 degrees `away` is about 5.2
    // radii, so the model lies between 4.2 and 6.2, inside the planes at 1.3 and 10.5.
    const float radius = length(box.size()) / 2, away = radius / std::sin(radians(fieldOfView / 2));
    eye = box.center() - rotation * axis::forward * away;
    lens =
        glm::perspectiveLH_NO(radians(fieldOfView), static_cast<float>(size.x) / size.y, away / 4, away * 2);

    const Mat4 toClip = lens * inverse(poseMatrix(eye, rotation));
    Bounds seen;
    for (const Piece& piece : pieces_) {
        const Mat4 pieceToClip = toClip * piece.matrix;
        for (const Vertex& vertex : piece.mesh->vertices) {
            const Vec4 clip = pieceToClip * Vec4(vertex.position, 1);
            seen.include(Vec3(Vec2(clip) / clip.w, 0));
        }
    }
    // Clip space is 2 across, so a model seen 1.6 tall and 1 wide gets a zoom of 1.72 / 1.6 =
    // 1.075 and fills 86% of the height.
    const float zoom = 2 * filledShare / std::max(seen.size().x, seen.size().y);
    lens = poseMatrix(-seen.center() * zoom, {}, {zoom, zoom, 1}) * lens;
}

void Portrait::addShadow(const Bounds& box, float darkness, Resources& resources) {
    const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, 0, v - 0.5f}, axis::up, {u, v}}; };
    const auto floor = std::make_shared<Mesh>();
    floor->addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    // A copy, because the darkness belongs to this picture and the loaded material is shared.
    const auto shade = std::make_shared<Material>(*resources.get<Material>("engine/contactShadow"));
    shade->color.a = darkness;
    const Vec3 foot(box.center().x, box.min.y, box.center().z);
    pieces_.push_back({floor, poseMatrix(foot, {}, box.size() * Vec3(1.35f, 1, 1.15f)), {shade}});
}

void Portrait::submit(DrawList& list) const {
    for (const Piece& piece : pieces_) list.add(*piece.mesh, piece.matrix, piece.materials);
    list.sort();
}

}  // namespace vesk
