/*
 * Evaluates a tyre's grip curve, enters the wheel into the world and clears its running state on
 * leaving, and blends the hub's drawn pose between steps.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace vesk {

float FrictionCurve::evaluate(float slip) const {
    // Rises steeply and flattens at the peak: half the extremum slip already gives 0.75 of the
    // extremum value.
    if (const float q = std::abs(slip) / extremumSlip; q < 1) return stiffness * extremumValue * q * (2 - q);
    const float past = inverseLerp(extremumSlip, asymptoteSlip, std::abs(slip));
    return stiffness * lerp(extremumValue, asymptoteValue, past * past * (3 - 2 * past));
}

void WheelCollider::onEnable() { physics::World::of(*this).add(*this); }
void WheelCollider::onParentChanged() { physics::World::of(*this).regroup(); }

void WheelCollider::onDisable() {
    physics::World::of(*this).remove(*this);
    hit_ = {};
    spin_ = 0;
    tyreImpulse_ = {};
    rolled_ = false;
}

Vec3 WheelCollider::hubPosition() const {
    const float pressed = rolled_ ? lerp(lastCompression_, compression_, clock().stepShare)
                                  : targetPosition * suspensionDistance;
    return node().toWorld(center) - node().up() * (suspensionDistance - pressed);
}

Quat WheelCollider::hubRotation() const {
    // `turn_` is the angle at the step's end, so the spin of the share still to come is taken off.
    const float turn = turn_ - spin_ * physicsStep * (1 - clock().stepShare);
    return node().rotation() * fromEuler({degrees(turn), steerAngle, 0});
}

}  // namespace vesk
