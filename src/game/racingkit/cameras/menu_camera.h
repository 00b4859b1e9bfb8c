#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

/// Circles the menu's vehicle under a finger or the right mouse button, and zooms with the wheel.
class MenuCamera final : public Component {
public:
    Ref<Node> target;
    float distance = 5, distanceMin = 0.5f, distanceMax = 15, zoomMultiplier = 8;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -20, yMaxLimit = 80;  ///< of the pitch
    float x = 0, y = 0;                     ///< yaw and pitch
    bool canOrbit = true, allowTouchOrbit = true;

    void SetValues(float yaw, float pitch) { wanted_ = {yaw, pitch}; }
    void MouseOverRectTransform(bool isOver) { canOrbit = isOver; }

    COMPONENT(MenuCamera,
              FIELDS(target, distance, distanceMin, distanceMax, zoomMultiplier, xSpeed, ySpeed, yMinLimit,
                     yMaxLimit, x, y, canOrbit, allowTouchOrbit),
              OPERATIONS(SetValues, MouseOverRectTransform))

private:
    void onStart() override { newDistance_ = distance; }
    void onLateUpdate() override;
    Vec2 drag() const;

    Vec2 wanted_{-4, 18};
    float newDistance_ = 0;
};

}  // namespace vesk::NOVK
