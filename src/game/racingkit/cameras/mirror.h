#pragma once

#include "engine/render/camera.h"

namespace vesk::NOVK {

/// A flat mirror that faces along its node's up axis, and spans the node's scale in x and z.
///
/// Its camera stands where the viewer's reflection does and frames just the glass, so the picture costs
/// little and fits the plain texture coordinates. Materials with the property "_ReflectionTex" receive it.
class Reflection final : public Component {
public:
    enum class ReflectionQuality { Low, Medium, High };

    ReflectionQuality reflectionQuality = ReflectionQuality::Low;  ///< 256, 512 or 1024 pixels across
    float m_ClipPlaneOffset = 0.02f;                               ///< m
    LayerMask m_ReflectLayers;                                     ///< never the fifth: ghosts and the like
    float viewingDistance = 2;  ///< m; from further away it is left as it was
    float farClip = 150;

    COMPONENT(Reflection,
              FIELDS(reflectionQuality, m_ClipPlaneOffset, m_ReflectLayers, viewingDistance, farClip))

private:
    void onLateUpdate() override;
    void onDisable() override;
    void prepareCamera();
    void aim(Vec3 eye);

    Ref<Camera> camera_;
};

}  // namespace vesk::NOVK
