/*
 * Translates each kind of joint into the same six freedoms, which its link in the physics world
 * turns into a constraint. Force, angle and speed are read back from that link, and are zero while
 * the joint is not live.
 */
#include "engine/physics/joints.h"

#include "engine/physics/world.h"

namespace vesk {
using physics::World;
namespace {

constexpr float widestSwing =
    85;  // degrees about y, short of where the joint's three angles lose their meaning

// A limit of 40 gives -40 to 40, and 0 locks. A negative one puts `least` above `most`, which
// means free.
JointFreedom eachWay(float limit) { return {-limit, limit}; }

JointFreedom driven(ConfigurableJoint::Motion motion, JointFreedom limits, ConfigurableJoint::Drive drive,
                    float target) {
    // A locked motion drops its drive as well, while a free one loses its limits but keeps spring,
    // damper and target.
    if (motion == ConfigurableJoint::Motion::Locked) return {};
    if (motion == ConfigurableJoint::Motion::Free) limits = JointFreedom::free();
    return {limits.least, limits.most, drive.spring, drive.damper, target};
}

}  // namespace

void Joint::onEnable() { World::of(*this).add(*this); }
void Joint::onDisable() { World::of(*this).remove(*this); }

Vec3 Joint::currentForce() const { return live() ? World::of(*this).linkOf(*this)->force() : Vec3{}; }

float HingeJoint::angle() const { return live() ? degrees(World::of(*this).linkOf(*this)->angle()) : 0; }
float HingeJoint::velocity() const { return live() ? degrees(World::of(*this).linkOf(*this)->spin()) : 0; }

JointFreedoms HingeJoint::freedoms() const {
    JointFreedom turn = useLimits ? JointFreedom{limits.x, limits.y} : JointFreedom::free();
    if (useSpring) turn = {turn.least, turn.most, spring.spring, spring.damper, spring.targetPosition};
    // The motor has to come after the spring, whose assignment replaces the whole freedom and
    // would set the motor back to 0.
    if (useMotor) {
        turn.motorSpeed = motor.targetVelocity;
        turn.motorForce = motor.force;
    }
    return {{{}, {}, {}, turn}};
}

JointFreedoms CharacterJoint::freedoms() const {
    // The joint's position is locked. A first swing of 120 degrees is cut to 85, but the second is
    // passed on as it is.
    return {{{},
             {},
             {},
             {lowTwistLimit, highTwistLimit},
             eachWay(std::min(swing1Limit, widestSwing)),
             eachWay(swing2Limit)}};
}

JointFreedoms ConfigurableJoint::freedoms() const {
    // One linear limit serves x, y and z, and the turns about y and z share a drive.
    return {
        driven(xMotion, eachWay(linearLimit), xDrive, targetPosition.x),
        driven(yMotion, eachWay(linearLimit), yDrive, targetPosition.y),
        driven(zMotion, eachWay(linearLimit), zDrive, targetPosition.z),
        driven(angularXMotion, {lowAngularXLimit, highAngularXLimit}, angularXDrive, targetAngles.x),
        driven(angularYMotion, eachWay(std::min(angularYLimit, widestSwing)), angularYZDrive, targetAngles.y),
        driven(angularZMotion, eachWay(angularZLimit), angularYZDrive, targetAngles.z)};
}

}  // namespace vesk
