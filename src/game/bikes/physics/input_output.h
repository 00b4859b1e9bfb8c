#pragma once

#include "engine/core/signal.h"
#include "engine/render/camera.h"

namespace vesk {

enum class MouseState { Down, Stay, Move, Press, PressAndStay, PressAndMove, Up };

/// The pointer as the test scene's camera sees it, one for the whole game: `game().shared<PointerRecord>()`.
struct PointerRecord {
    bool isMobilePlatform = false;
    Ref<Camera> usedCamera;
    Vec3 mouseScreenPosition;                     ///< pixels from the bottom left
    Vec3 mouseScreenSymmetricalPosition;          ///< from the screen's centre
    Vec3 mouseScreenRelativePosition;             ///< from the viewport's corner
    Vec3 mouseScreenRelativeSymmetricalPosition;  ///< from the viewport's centre
    Vec3 mouseViewportPoint;                      ///< 0 to 1 across the viewport
    Vec3 mouseWordPosition;
    Vec3 mouseScreenSpeed;  ///< pixels a second
    Vec3 mouseWordSpeed;    ///< m/s
    Vec3 view;              ///< the camera's forward axis; zero in the frame of a release
    ViewRay mouseWordRay;
    Signal<MouseState> OnMouseState;

    Vec3 mouseViewportSymmetricalPoint() const {
        return {mouseViewportPoint.x - 0.5f, mouseViewportPoint.y - 0.5f, 0};
    }
    bool inUsedCameraScreen() const;
};

/// Keeps the pointer record up to date each frame and tells its listeners what the pointer did.
class InputOutput final : public Component {
public:
    bool _isMobilePlatform = false;  ///< for the editing tools

    static Vec3 WorldToScreenPoint(const Camera& camera, Vec3 position) {
        return camera.worldToScreen(position);
    }
    static float WorldToScreenRadius(const Camera& camera, float radius, const Node& sphere);

    COMPONENT(InputOutput, FIELDS(_isMobilePlatform))

private:
    void onCreate() override;
    void onUpdate() override;
    void take(PointerRecord& record, const Camera& camera, Vec2 pointer) const;
    void track(PointerRecord& record, const Camera& camera, Vec2 pointer, bool held) const;
};

}  // namespace vesk
