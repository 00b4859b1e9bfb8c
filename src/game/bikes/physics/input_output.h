#pragma once

#include "engine/render/camera.h"

namespace vesk {

/// The pointer as the test scene's camera sees it, one for the whole game: `game().shared<PointerRecord>()`.
struct PointerRecord {
    bool isMobilePlatform = false;
    Ref<Camera> usedCamera;
    Vec3 mouseScreenPosition;  ///< pixels from the bottom left
    Vec3 mouseViewportPoint;   ///< 0 to 1 across the viewport
    Vec3 mouseScreenSpeed;     ///< pixels a second

    bool inUsedCameraScreen() const;
};

/// Keeps the pointer record up to date each frame.
class InputOutput final : public Component {
public:
    COMPONENT(InputOutput)

private:
    void onCreate() override;
    void onUpdate() override;
    void take(PointerRecord& record, const Camera& camera, Vec2 pointer) const;
    void track(PointerRecord& record, const Camera& camera, Vec2 pointer) const;
};

}  // namespace vesk
