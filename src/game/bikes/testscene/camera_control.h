#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// The test scene's camera: orbits its target by the pointer and zooms by the wheel on a desktop, and
/// follows behind it on a phone. C switches between the two.
class CameraControl final : public Component {
public:
    Ref<Node> target;                                           ///< a vehicle's "CameraTarget"
    float distance = 10, minDistance = 1.5f, maxDistance = 15;  ///< m
    float maxSpeed = 0.3f;         ///< degrees of orbit a pixel of pointer travel
    float yMin = 0, yMax = 80;     ///< degrees of pitch
    float x = 0, y = 0;            ///< degrees of yaw and pitch
    bool control = true;           ///< false while Space holds the orbit
    float touchStartDistance = 0;  ///< not read, nor are the two below
    Vec2 touchStartPosition{}, touchSpeed{};
    bool isFollow = false;
    float zDistance = 5, yDistance = 2;  ///< m behind and above the target
    Vec3 zDisplacement, yDisplacement, targetPosition;
    float rotationDamping = 2, yDamping = 1;
    Quat lookRotation;

    COMPONENT(CameraControl, FIELDS(target, distance, minDistance, maxDistance, maxSpeed, yMin, yMax, x, y,
                                    control, touchStartDistance, touchStartPosition, touchSpeed, isFollow,
                                    zDistance, yDistance, rotationDamping, yDamping))

private:
    void onStart() override;
    void onLateUpdate() override;
    void follow();
    void orbit();
};

}  // namespace vesk
