/*
 * Works out which pixels a camera fills and how points pass between world, viewport and screen.
 * The pixel rectangle gives the aspect, which shapes the projection, and the conversions join that
 * with the world-to-camera matrix. A custom matrix, when set, takes the place of the computed one
 * in all of these.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace vesk {

Ref<Camera> Camera::main(Game& game) {
    Camera* first = nullptr;
    for (Camera* camera : onStage<Camera>(game)) {
        if (camera->node().tag() == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

Box2 Camera::pixelRect() const {
    const Vec2 whole = target ? target->size() : game().shared<Screen>().size;
    const Vec2 corner(viewport.x, viewport.y);
    // Corners are rounded, not the size, so adjoining viewports share an edge: at 1001 pixels, a
    // split at 0.25 falls on 250 for both.
    return {round(corner * whole), round((corner + Vec2(viewport.z, viewport.w)) * whole)};
}

float Camera::aspect() const {
    const Vec2 size = max(pixelRect().size(), Vec2(1));
    return size.x / size.y;
}

Mat4 Camera::worldToCamera() const {
    if (customWorldToCamera) return *customWorldToCamera;
    // The position is taken off first, then the inverse rotation applied. The node's scale is left
    // out.
    return translate(glm::mat4_cast(conjugate(node().rotation())), -node().position());
}

Mat4 Camera::projection() const {
    if (customProjection) return *customProjection;
    if (!orthographic)
        return glm::perspectiveLH_NO(radians(std::clamp(fieldOfView, 1.f, 179.f)), aspect(), nearClip,
                                     farClip);
    const Vec2 half = Vec2(aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::obliqueProjection(Vec4 plane) const {
    const Mat4 upright = projection();
    const Vec4 farCorner = inverse(upright) * Vec4(sign(plane.x), sign(plane.y), 1, 1);
    // Points on the plane get z = -w, the near limit. The factor keeps the far corner, whose w is
    // 1, at the far limit: 2 - 1 = 1.
    return row(upright, 2, plane * (2 / dot(plane, farCorner)) - row(upright, 3));
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec4 local = worldToCamera() * Vec4(point, 1), clip = projection() * local;
    return {Vec2(clip) / (clip.w == 0 ? 1 : clip.w) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 share = worldToViewport(point);
    const Box2 rect = pixelRect();
    return {rect.min + Vec2(share) * rect.size(), share.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Box2 rect = pixelRect();
    const Vec2 clip = (Vec2(point) - rect.min) / max(rect.size(), Vec2(1)) * 2.f - 1.f;
    const Mat4 lens = projection();
    // Undoes the lens at the given distance: with a scale of 1, clip 0.5 at 10 m is 5 m across.
    // Without perspective, distance plays no part.
    const Vec2 across = clip / Vec2(lens[0].x, lens[1].y) * (orthographic ? 1 : point.z);
    return inverse(worldToCamera()) * Vec4(across, point.z, 1);
}

ViewRay Camera::screenToRay(Vec2 pixel) const {
    const Vec3 origin = screenToWorld({pixel, nearClip});
    return {origin, normalized(screenToWorld({pixel, farClip}) - origin)};
}

}  // namespace vesk
