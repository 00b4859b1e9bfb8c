/*
 * Draws what a flat mirror shows by giving each viewer that sees it a second camera. Each frame
 * Mirrors calls reflect(), which drops stale pairs, finds the viewers in front of the glass, and
 * aims a camera for each. All those cameras paint into one shared texture, which works because
 * each is drawn just before its own viewer.
 */
#include "game/racingkit/cameras/mirror.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace vesk::NOVK {
namespace {

// Counted from 0, so this is the fifth layer.
constexpr int unseenLayer = 4;

/// Reflects points in the plane through `at` across `normal`.
Mat4 reflection(Vec3 normal, Vec3 at) {
    // The plane is dot(normal, p) + d = 0, and normal must have length 1. For a floor at height 2,
    // d is -2 and the shift is 4 upward, so a point at height 5 lands at -5 + 4 = -1.
    const float d = -dot(normal, at);
    Mat4 matrix = Mat4(glm::mat3(1) - 2.f * glm::outerProduct(normal, normal));
    matrix[3] = Vec4(-2 * d * normal, 1);
    return matrix;
}

/// A lens through a window off its axis, which spans the tangents from `low` to `high`.
Mat4 offAxisLens(Vec2 low, Vec2 high, float nearClip, float farClip) {
    Mat4 lens(0);
    // The view looks along +z, and w takes z, so the division turns positions into tangents: low
    // lands on -1 and high on 1. Depth runs from -1 at nearClip to 1 at farClip.
    lens[0].x = 2 / (high.x - low.x);
    lens[1].y = 2 / (high.y - low.y);
    lens[2] = Vec4(-(high + low) / (high - low), (farClip + nearClip) / (farClip - nearClip), 1);
    lens[3].z = -2 * farClip * nearClip / (farClip - nearClip);
    return lens;
}

}  // namespace

void Mirrors::present() {
    const std::vector<Reflection*> mirrors = onStage<Reflection>(game_);
    for (Reflection* mirror : mirrors) mirror->guard([&] { mirror->reflect(); });
}

void Reflection::onEnable() {
    Staged::onEnable();
    game().shared<Mirrors>();
}

void Reflection::onDisable() {
    Staged::onDisable();
    // These cameras sit on scene nodes of their own, so they would outlive the mirror's disabling.
    for (const ViewerCamera& kept : cameras_)
        if (kept.camera) kept.camera->node().destroy();
    cameras_.clear();
    // Without a texture, the next prepareTexture makes a new one and hands it to the materials
    // again.
    texture_ = {};
}

void Reflection::reflect() {
    // A pair is of use only while both its cameras exist; one left without its viewer is destroyed
    // here.
    std::erase_if(cameras_, [](const ViewerCamera& kept) {
        if (kept.viewer && kept.camera) return false;
        if (kept.camera) kept.camera->node().destroy();
        return true;
    });
    Renderer* shown = glass();
    std::vector<Camera*> seeing;
    if (shown) {
        prepareTexture(*shown);
        // Cameras that paint for another are passed over, or mirrors would keep making cameras for
        // each other's cameras.
        for (Camera* viewer : onStage<Camera>(game()))
            if (!viewer->paintsFor && seenBy(*viewer)) seeing.push_back(viewer);
    }
    for (Camera* viewer : seeing) aim(cameraFor(*viewer), *viewer);
    // A viewer that has turned away keeps its camera, switched off, for when it looks back.
    // Without a glass to show, seeing is empty and all go off.
    for (const ViewerCamera& kept : cameras_)
        kept.camera->setEnabled(std::ranges::count(seeing, kept.viewer.get()));
}

Renderer* Reflection::glass() const {
    Renderer* renderer = node().get<Renderer>().get();
    return renderer && renderer->live() && !renderer->materials.empty() ? renderer : nullptr;
}

std::array<Vec3, 4> Reflection::corners() const {
    std::array<Vec3, 4> corners;
    // Bit 0 of i chooses the side in x and bit 1 the side in z, so i = 2 is (-0.5, 0, 0.5) before
    // the node's matrix.
    for (int i = 0; i < 4; ++i)
        corners[i] = node().matrix() * Vec4(i & 1 ? 0.5f : -0.5f, 0, i & 2 ? 0.5f : -0.5f, 1);
    return corners;
}

// A parallel view has no one place to be reflected from, and sees no picture in the glass.
bool Reflection::seenBy(const Camera& viewer) const {
    if (viewer.orthographic || !viewer.cullingMask.has(node().layer) || viewer.pixelRect().empty())
        return false;
    // The last column of the inverse view matrix is the eye's position. An eye behind the glass or
    // in its plane sees nothing.
    const Vec3 eye = inverse(viewer.worldToCamera())[3];
    if (dot(eye - node().position(), node().up()) <= 0) return false;
    Bounds box;
    for (const Vec3& corner : corners()) box.include(corner);
    return Frustum(viewer.projection() * viewer.worldToCamera()).touches(box);
}

void Reflection::prepareTexture(Renderer& glass) {
    // The quality is the shift: High is 256 << 2 = 1024.
    const int side = 256 << static_cast<int>(reflectionQuality);
    if (texture_ && texture_->size().x == side) return;
    texture_ = Texture::renderTarget({side, side});
    for (std::size_t slot = 0; slot < glass.materials.size(); ++slot)
        if (glass.materials[slot]->has("_ReflectionTex")) glass.material(slot)->texture = texture_;
    // Cameras made earlier still point at the old texture.
    for (const ViewerCamera& kept : cameras_) kept.camera->target = texture_;
}

Camera& Reflection::cameraFor(Camera& viewer) {
    const auto kept =
        std::ranges::find(cameras_, &viewer, [](const ViewerCamera& kept) { return kept.viewer.get(); });
    // reflect() has already removed pairs with a missing camera, so this one exists.
    if (kept != cameras_.end()) return *kept->camera;
    Node& holder =
        scene().create(fmt::format("Mirror Refl Camera {} for {}", node().path(), viewer.node().path()));
    Camera& camera = holder.add<Camera>();
    camera.paintsFor = viewer;
    camera.shadows = false;  // also so that it leaves alone the sun's picture drawn for its viewer
    camera.target = texture_;
    cameras_.push_back({viewer, camera});
    return camera;
}

// The viewer, turned to look straight into the glass, sees the reflected world; the glass is then a rectangle
// at one depth, and the picture's frame.
void Reflection::aim(Camera& camera, const Camera& viewer) const {
    const Vec3 normal = node().up(), eye = inverse(viewer.worldToCamera())[3];
    const Mat4 look = translate(glm::mat4_cast(conjugate(lookRotation(-normal, node().forward()))), -eye);
    // Seen straight on, all four corners have the same z, so window.min.z is the distance from eye
    // to glass. It is above 0 because seenBy() let only eyes in front pass.
    Bounds window;
    for (const Vec3& corner : corners()) window.include(Vec3(look * Vec4(corner, 1)));
    const float depth = window.min.z, nearClip = depth + m_ClipPlaneOffset;

    camera.clear = viewer.clear;
    camera.background = viewer.background;
    camera.cullingMask = m_ReflectLayers.without(unseenLayer);
    camera.nearClip = nearClip;
    camera.farClip = viewer.farClip;
    // The world is reflected first and then viewed from the real eye, which amounts to a view from
    // the mirrored eye.
    camera.customWorldToCamera = look * reflection(normal, node().position());
    // Dividing by the depth gives tangents: an edge 1 m aside at 2 m is 0.5.
    camera.customProjection =
        offAxisLens(Vec2(window.min) / depth, Vec2(window.max) / depth, nearClip, viewer.farClip);
    // The matrices above fix the picture; the node is moved to the mirrored eye to match them.
    const Vec3 mirrored = inverse(*camera.customWorldToCamera)[3];
    camera.node().setPose(mirrored, lookRotation(glm::reflect(viewer.node().forward(), normal)));
}

}  // namespace vesk::NOVK
