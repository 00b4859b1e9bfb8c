#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vesk {
namespace physics {
class Body;
}

enum class ForceMode {
    Force,          ///< N, for one physics step
    Acceleration,   ///< the same, whatever the mass
    Impulse,        ///< N·s, at once
    VelocityChange  ///< the same, whatever the mass
};

/// Lets physics move its node. The colliders below it, down to the next body, are its shape.
///
/// Fields may be written at any time. Writing the node's pose teleports the body.
class RigidBody final : public Component {
public:
    float mass = 1;             ///< kg
    float drag = 0;             ///< the share of the velocity lost each second
    float angularDrag = 0.05f;  ///< the same for the spin
    bool useGravity = true;
    bool isKinematic = false;           ///< it follows its node and pushes others, and nothing pushes it
    bool interpolate = true;            ///< between steps its node is drawn on the way from one to the next
    float maxAngularVelocity = 7;       ///< rad/s
    std::optional<Vec3> centerOfMass;   ///< in the node's axes, unscaled; otherwise that of the colliders
    std::optional<Vec3> inertiaTensor;  ///< kg·m² about the node's axes; otherwise that of the colliders
    float inertiaScale = 1;
    Vec3 freezePosition, freezeRotation;  ///< 1 for each world axis that is held

    Vec3 velocity() const;         ///< m/s
    Vec3 angularVelocity() const;  ///< rad/s
    Vec3 localVelocity() const { return conjugate(rotation()) * velocity(); }
    Vec3 localAngularVelocity() const { return conjugate(rotation()) * angularVelocity(); }
    Vec3 pointVelocity(Vec3 worldPoint) const;
    void setVelocity(Vec3 velocity);
    void setAngularVelocity(Vec3 velocity);
    void stop();  ///< both velocities

    // As of the last step; the node may lag behind by up to a step.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 worldCenterOfMass() const;

    // Each throws on a value that is not finite.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addAcceleration(Vec3 acceleration) { addForce(acceleration, ForceMode::Acceleration); }
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) {
        addForce(rotation() * force, mode);
    }
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) {
        addTorque(rotation() * torque, mode);
    }
    /// Fades to nothing at `radius` (0: never). `lift` lowers the blast by that many metres, to throw upward.
    void addExplosionForce(float force, Vec3 origin, float radius, float lift = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

    physics::Body& body() const;  ///< for this folder

    COMPONENT(RigidBody,
              FIELDS(mass, drag, angularDrag, useGravity, isKinematic, interpolate, maxAngularVelocity,
                     centerOfMass, inertiaTensor, inertiaScale, freezePosition, freezeRotation))

private:
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

    mutable std::shared_ptr<physics::Body> body_;
};

}  // namespace vesk
