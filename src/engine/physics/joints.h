#pragma once

#include <array>
#include <limits>

#include "engine/physics/rigid_body.h"

namespace vesk {

/// How a joint lets its body move along or about one of its axes. Metres or degrees.
struct JointFreedom {
    float least = 0, most = 0;     ///< equal: locked; `least` above `most`: free
    float spring = 0, damper = 0;  ///< for each metre or radian
    float target = 0;              ///< where the spring pulls
    float motorSpeed = 0;          ///< a second
    float motorForce = 0;          ///< N or N·m; 0 is no motor

    static JointFreedom free() { return {1, -1}; }
    bool operator==(const JointFreedom&) const = default;
};

/// Along the joint's x, y and z, then about them.
using JointFreedoms = std::array<JointFreedom, 6>;

/// Ties the body on its node to another, or to the world, as the two stand at the next step.
///
/// Fields may be written at any time; a new `connectedBody` or anchor ties them afresh.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 anchor;                          ///< in this node
    std::optional<Vec3> connectedAnchor;  ///< in the other's node; otherwise wherever `anchor` is
    Vec3 axis{1, 0, 0};                   ///< the joint's x, in this node
    bool enableCollision = false;         ///< between the two bodies
    float breakForce = std::numeric_limits<float>::max();  ///< N; beyond it the joint destroys itself

    Vec3 currentForce() const;  ///< on this body, in the last step
    virtual JointFreedoms freedoms() const = 0;
    virtual Vec3 secondAxis() const { return {0, 1, 0}; }

    COMPONENT(Joint, FIELDS(connectedBody, anchor, connectedAnchor, axis, enableCollision, breakForce))

private:
    void onEnable() override;
    void onDisable() override;
};

class FixedJoint final : public Joint {
public:
    JointFreedoms freedoms() const override { return {}; }
    DERIVED_COMPONENT(FixedJoint, Joint)
};

/// Turns about its axis. Angles are this body's, against the other, in degrees.
class HingeJoint final : public Joint {
public:
    struct Motor {
        float targetVelocity = 0;  ///< degrees a second
        float force = 0;           ///< N·m
        RECORD(Motor, FIELDS(targetVelocity, force))
    };
    struct Spring {
        float spring = 0, damper = 0;  ///< for each radian
        float targetPosition = 0;
        RECORD(Spring, FIELDS(spring, damper, targetPosition))
    };
    bool useMotor = false, useSpring = false, useLimits = false;
    Motor motor;
    Spring spring;
    Vec2 limits;

    float angle() const;
    float velocity() const;  ///< degrees a second
    JointFreedoms freedoms() const override;
    DERIVED_COMPONENT(HingeJoint, Joint, FIELDS(useMotor, useSpring, useLimits, motor, spring, limits))
};

/// A ball joint for limbs and ropes: it twists about its axis and swings about the other two.
class CharacterJoint final : public Joint {
public:
    Vec3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20, highTwistLimit = 70;
    float swing1Limit = 40, swing2Limit = 40;

    JointFreedoms freedoms() const override;
    Vec3 secondAxis() const override { return swingAxis; }
    DERIVED_COMPONENT(CharacterJoint, Joint,
                      FIELDS(swingAxis, lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit))
};

/// Each of the six motions locked, limited or free, and perhaps sprung.
class ConfigurableJoint final : public Joint {
public:
    enum class Motion { Locked, Limited, Free };
    struct Drive {
        float spring = 0, damper = 0;
        RECORD(Drive, FIELDS(spring, damper))
    };
    Vec3 secondaryAxis{0, 1, 0};
    Motion xMotion = Motion::Free, yMotion = Motion::Free, zMotion = Motion::Free;
    Motion angularXMotion = Motion::Free, angularYMotion = Motion::Free, angularZMotion = Motion::Free;
    float linearLimit = 0;  ///< m each way
    float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;
    Drive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
    Vec3 targetPosition, targetAngles;

    JointFreedoms freedoms() const override;
    Vec3 secondAxis() const override { return secondaryAxis; }
    DERIVED_COMPONENT(ConfigurableJoint, Joint,
                      FIELDS(secondaryAxis, xMotion, yMotion, zMotion, angularXMotion, angularYMotion,
                             angularZMotion, linearLimit, lowAngularXLimit, highAngularXLimit, angularYLimit,
                             angularZLimit, xDrive, yDrive, zDrive, angularXDrive, angularYZDrive,
                             targetPosition, targetAngles))
};

}  // namespace vesk
