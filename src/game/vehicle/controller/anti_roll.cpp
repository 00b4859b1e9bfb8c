#include "game/vehicle/controller/anti_roll.h"

#include "engine/scene/node.h"

namespace vesk {
namespace {

/// The share of its travel by which a wheel hangs down.
float droopOf(const WheelCollider& wheel) {
    return wheel.isGrounded() ? 1 - inverseLerp(0, wheel.suspensionDistance, wheel.compression()) : 1;
}

}  // namespace

void resistRoll(RigidBody& body, const WheelCollider& one, const WheelCollider& other, float stiffness) {
    const Vec3 force = body.node().up() * ((droopOf(one) - droopOf(other)) * stiffness);
    if (one.isGrounded()) body.addForceAtPosition(-force, one.node().position());
    if (other.isGrounded()) body.addForceAtPosition(force, other.node().position());
}

}  // namespace vesk
