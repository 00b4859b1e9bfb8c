#pragma once

#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"

namespace vesk {

struct ViewRay {
    Vec3 origin, direction;
};

/// Takes a picture along its node's forward axis.
class Camera final : public Staged<Camera> {
public:
    enum class Clear { Sky, Color, Depth };

    float fieldOfView = 60;  ///< degrees, from top to bottom
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height, in metres
    float nearClip = 0.2f, farClip = 1500;
    Vec4 viewport{0, 0, 1, 1};  ///< left, bottom, width and height, as shares of the screen or target
    float depth = 0;            ///< higher ones are drawn later; those with a target go before all others
    LayerMask cullingMask;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 1};
    bool shadows = true;
    Asset<Texture> target;  ///< a render target, drawn into in place of the screen
    /// For mirrors. Camera space is like any node's: z is forward.
    std::optional<Mat4> customWorldToCamera, customProjection;
    /// A camera with a target that is drawn just before this one, and only when this one is: a mirror's
    /// picture for one viewer, so that every viewer may have its own in the same texture.
    Ref<Camera> paintsFor;

    static constexpr bool showsScene = true;
    COMPONENT(Camera, FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, viewport, depth,
                             cullingMask, clear, background, shadows, target))

    /// The live camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> main(Game& game);

    Box2 pixelRect() const;
    float aspect() const;
    Mat4 worldToCamera() const;
    Mat4 projection() const;
    /// The projection with its near plane replaced. The plane is in camera space and faces what is kept.
    Mat4 obliqueProjection(Vec4 plane) const;

    // z is the distance in front of the camera, and negative behind it.
    Vec3 worldToViewport(Vec3 point) const;  ///< x and y from 0 to 1
    Vec3 worldToScreen(Vec3 point) const;    ///< pixels from the bottom left
    Vec3 screenToWorld(Vec3 point) const;
    ViewRay screenToRay(Vec2 pixel) const;
};

}  // namespace vesk
