#pragma once

#include "engine/core/system.h"
#include "engine/render/camera.h"

namespace vesk {
class Renderer;
}

namespace vesk::NOVK {

/// A flat mirror that faces along its node's up axis, and spans the node's scale in x and z.
///
/// For every camera that sees its face it keeps a camera of its own, which takes the world reflected in the
/// glass from where that viewer stands, through the glass alone and clipped at its plane: so the picture
/// costs little and fits the glass's plain texture coordinates. Each is drawn just before its viewer, into
/// the one texture that the glass's materials with the property "_ReflectionTex" show.
class Reflection final : public Staged<Reflection> {
public:
    enum class ReflectionQuality { Low, Medium, High };

    ReflectionQuality reflectionQuality = ReflectionQuality::Low;  ///< 256, 512 or 1024 pixels square
    float m_ClipPlaneOffset = 0.02f;  ///< m; what stands nearer the glass than this is not seen in it
    LayerMask m_ReflectLayers;        ///< never the fifth: ghosts and the like

    COMPONENT(Reflection, FIELDS(reflectionQuality, m_ClipPlaneOffset, m_ReflectLayers))

    /// Aims a camera for each viewer that sees the glass, once everything has moved.
    void reflect();
    /// The viewers that it keeps a camera for, seeing the glass or not.
    std::size_t cameraCount() const { return cameras_.size(); }

private:
    struct ViewerCamera {
        Ref<Camera> viewer, camera;
    };

    void onEnable() override;
    void onDisable() override;
    Renderer* glass() const;
    std::array<Vec3, 4> corners() const;
    bool seenBy(const Camera& viewer) const;
    void prepareTexture(Renderer& glass);
    Camera& cameraFor(Camera& viewer);
    void aim(Camera& camera, const Camera& viewer) const;

    std::vector<ViewerCamera> cameras_;
    Asset<Texture> texture_;
};

/// Aims the mirrors when the frame's cameras have moved.
class Mirrors final : public System {
public:
    explicit Mirrors(Game& game) : game_(game) {}

private:
    void present() override;

    Game& game_;
};

}  // namespace vesk::NOVK
