#pragma once

#include "game/vehicle/controller/car.h"

namespace vesk {

/// A place on a car that carries the camera.
class CameraMount : public Component {
public:
    /// A mount that is a body of its own is drawn afresh from its true pose.
    Sequence FixShake();
};

/// The driver's eyes.
class KVT_HoodCamera final : public CameraMount {
public:
    COMPONENT(KVT_HoodCamera, OPERATIONS(FixShake))
};

/// The passenger's eyes.
class KVT_PassagerCamera final : public CameraMount {
public:
    COMPONENT(KVT_PassagerCamera, OPERATIONS(FixShake))
};

/// Low beside the car, looking past a front wheel.
class KVT_WheelCamera final : public CameraMount {
public:
    COMPONENT(KVT_WheelCamera, OPERATIONS(FixShake))
};

/// A roadside rig that watches the car come and go, then leaps ahead of it.
class KVT_FixedCamera final : public Component {
public:
    float maxDistance = 50;  ///< m
    float minimumFOV = 20, maximumFOV = 60;
    bool canTrackNow = false;

    /// Turns after the car, and gives the field of view that frames it.
    float track(const KVT_CarControllerV3& car);
    void ChangePosition(const KVT_CarControllerV3& car);

    COMPONENT(KVT_FixedCamera, FIELDS(maxDistance, minimumFOV, maximumFOV, canTrackNow))
};

}  // namespace vesk
