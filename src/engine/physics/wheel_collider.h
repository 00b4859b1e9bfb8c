#pragma once

#include "engine/physics/collider.h"

namespace vesk {
namespace physics {
class WheelSolver;
}

/// A tyre's grip, as a share of its load, against its slip: it rises to the extremum, then eases off.
struct FrictionCurve {
    float extremumSlip = 0.2f, extremumValue = 1;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.75f;
    float stiffness = 1;  ///< multiplies the whole curve

    float evaluate(float slip) const;
    RECORD(FrictionCurve, FIELDS(extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness))
};

/// Where a wheel meets the ground.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    Vec3 forward, sideways;
    float force = 0;         ///< the load, N
    float forwardSlip = 0;   ///< positive for wheelspin, negative under braking
    float sidewaysSlip = 0;  ///< positive when sliding right
};

/// A sprung wheel of the body above it. It feels the ground with a ray, and enters no triggers.
class WheelCollider final : public Component {
public:
    Vec3 center;                      ///< the hub when the spring is fully pressed, from the node
    float radius = 0.35f;             ///< m
    float mass = 20;                  ///< kg; it only resists spinning
    float suspensionDistance = 0.3f;  ///< m of travel
    float targetPosition = 0.5f;      ///< the share of the travel that the body's weight takes up
    float spring = 0;                 ///< N/m; 0 suits it to the weight and the travel
    float damper = 0;                 ///< N·s/m; 0 suits it to the spring
    float dampingRate = 0.25f;        ///< N·m of drag for each rad/s
    float tyreLever = 0.35f;  ///< grip acts at most this far below the centre of mass, against rolling over
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.15f, 0.9f, 0.6f, 0.75f};

    float motorTorque = 0, brakeTorque = 0;  ///< N·m
    float steerAngle = 0;                    ///< degrees to the right

    float rpm() const { return spin_ * 30 / pi; }
    bool isGrounded() const { return hit_.has_value(); }
    const std::optional<WheelHit>& groundHit() const { return hit_; }
    float compression() const { return compression_; }  ///< m, from 0 to the travel

    // The hub's pose for drawing, with steering and spin, as smooth between steps as the body's.
    Vec3 hubPosition() const;
    Quat hubRotation() const;

    COMPONENT(WheelCollider,
              FIELDS(center, radius, mass, suspensionDistance, targetPosition, spring, damper, dampingRate,
                     tyreLever, forwardFriction, sidewaysFriction, motorTorque, brakeTorque, steerAngle))

private:
    friend class physics::WheelSolver;
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

    std::optional<WheelHit> hit_;
    float spin_ = 0;  // rad/s
    float turn_ = 0;  // radians, at the last step
    float compression_ = 0, lastCompression_ = 0;
    Vec2 tyreImpulse_;  // forward and sideways, in the last sub-step
    bool rolled_ = false;
};

}  // namespace vesk
