#include "game/racingkit/cameras/mirror.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"

namespace vesk::NOVK {
namespace {

constexpr int unseenLayer = 4;

}  // namespace

void Reflection::onLateUpdate() {
    const auto viewer = Camera::main(game());
    const Vec3 toEye = viewer ? viewer->node().position() - node().position() : Vec3{};
    const bool seen = dot(toEye, node().up()) > 0 && length(toEye) < viewingDistance;
    if (seen) {
        prepareCamera();
        aim(node().position() + reflect(toEye, node().up()));
    }
    if (camera_) camera_->setEnabled(seen);
}

void Reflection::onDisable() {
    if (camera_) std::exchange(camera_, {})->node().destroy();
}

void Reflection::prepareCamera() {
    if (!camera_) camera_ = scene().create("Mirror Refl Camera").add<Camera>();
    camera_->cullingMask = m_ReflectLayers.without(unseenLayer);
    camera_->shadows = false;
    const int width = 256 << static_cast<int>(reflectionQuality);
    if (camera_->target && camera_->target->size().x == width) return;
    const Vec3 size = node().scale();
    camera_->target = Texture::renderTarget({width, roundToInt(static_cast<float>(width) * size.z / size.x)});
    Renderer& glass = *node().get<Renderer>();
    for (std::size_t slot = 0; slot < glass.materials.size(); ++slot)
        if (glass.materials[slot]->has("_ReflectionTex")) glass.material(slot)->texture = camera_->target;
}

void Reflection::aim(Vec3 eye) {
    const Vec3 toGlass = node().position() - eye;
    camera_->node().setPose(eye, lookRotation(toGlass, node().forward()));
    camera_->nearClip = length(toGlass) + m_ClipPlaneOffset;
    camera_->farClip = farClip;
    camera_->fieldOfView = 2 * degrees(std::atan(node().scale().z / 2 / length(toGlass)));
    camera_->customProjection.reset();
    camera_->customProjection = scale(Mat4(1), {-1, 1, 1}) * camera_->projection();
}

}  // namespace vesk::NOVK
