/*
 * Keeps one constraint in line with one joint's fields, redoing no more than a change calls for.
 * In `update`, a new partner, anchor or axis means new frames and a new constraint; a revised body
 * or another kind of constraint means a new constraint on the old frames; other limits, springs or
 * motors are written into the existing one. After the step, `endStep` passes the measured forces
 * to the bodies and breaks the joint if they are too great.
 */
#include "engine/physics/joint_link.h"

#include "engine/scene/node.h"

namespace vesk::physics {
namespace {

/// A plain hinge, for which the library has a stiffer constraint than the general one.
bool isAxle(const JointFreedoms& freedoms) {
    JointFreedoms others = freedoms;
    others[3] = {};
    // A motor is allowed, since the hinge has one of its own. Limits, a spring or a damper call
    // for the general constraint.
    return others == JointFreedoms{} && freedoms[3].least > freedoms[3].most && freedoms[3].spring == 0 &&
           freedoms[3].damper == 0;
}

// The library places a rigid body by its center of mass, but the frames start from the node. With
// the center at y = 1, a frame at y = 0.25 moves to y = -0.75.
btTransform fromCenter(const Body* body, const btTransform& frame) {
    return body ? toBullet(-body->centerOfMass(), Quat{}) * frame : frame;
}

}  // namespace

btTransform JointLink::otherPose() const { return other_ ? other_->nodePose() : btTransform::getIdentity(); }

void JointLink::untie() {
    if (!constraint_) return;
    world_.removeConstraint(constraint_.get());
    // Sleeping bodies have to wake, or they would hang where the joint had held them.
    constraint_->getRigidBodyA().activate();
    constraint_->getRigidBodyB().activate();
    constraint_ = nullptr;
}

void JointLink::findFrames() {
    const Vec3 x = normalized(joint.axis);
    if (x == Vec3{}) throw std::runtime_error("a joint needs an axis");
    Vec3 y = normalized(projectOnPlane(joint.secondAxis(), x));
    // A second axis almost parallel to x leaves no direction to square up, so up is turned along
    // with x instead. With both along (0, 1, 0), y becomes (-1, 0, 0).
    if (length(cross(joint.secondAxis(), x)) < 1e-3f) y = fromToRotation(axis::right, x) * axis::up;
    ownFrame_ = toBullet(joint.anchor * joint.node().scale(), quat_cast(glm::mat3(x, y, cross(x, y))));
    // The other's frame is put where ours stands now, which makes the present pose the joint's
    // zero. A `connectedAnchor` then replaces its origin but not its turn.
    otherFrame_ = otherPose().inverseTimes(own_->nodePose() * ownFrame_);
    if (joint.connectedAnchor)
        otherFrame_.setOrigin(
            toBullet(*joint.connectedAnchor * (other_ ? other_->owner.node().scale() : Vec3{1})));
}

void JointLink::tie() {
    btRigidBody& other = other_ ? other_->rigid : ground_;
    const btTransform own = fromCenter(own_, ownFrame_), theirs = fromCenter(other_, otherFrame_);
    if (build_.axle) {
        // The library's hinge turns about its frame's z, the joint about its x.
        const btTransform zAlongX = toBullet({}, fromEuler({0, 90, 0}));
        constraint_ =
            std::make_unique<btHingeConstraint>(own_->rigid, other, own * zAlongX, theirs * zAlongX);
    } else {
        constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own_->rigid, other, own, theirs);
    }
    feedback_.m_appliedForceBodyA = feedback_.m_appliedTorqueBodyA = feedback_.m_appliedForceBodyB =
        feedback_.m_appliedTorqueBodyB = btVector3(0, 0, 0);
    constraint_->setJointFeedback(&feedback_);
    world_.addConstraint(constraint_.get(), !build_.collide);
    // Forgetting what was applied makes `update` write all the freedoms into the new constraint.
    applied_ = {};
}

void JointLink::apply(const JointFreedoms& freedoms) {
    applied_ = freedoms;
    constraint_->getRigidBodyA().activate();
    constraint_->getRigidBodyB().activate();
    if (build_.axle) {
        const JointFreedom& turn = freedoms[3];
        // This motor is capped by impulse, not torque: 50 N·m over a sub-step of 0.01 s would be
        // 0.5.
        static_cast<btHingeConstraint&>(*constraint_)
            .enableAngularMotor(turn.motorForce > 0, radians(turn.motorSpeed), turn.motorForce * subStep);
        return;
    }
    auto& general = static_cast<btGeneric6DofSpring2Constraint&>(*constraint_);
    for (int i = 0; i < 6; ++i) {
        const JointFreedom& each = freedoms[i];
        // The library measures the other body's shift from ours, but our turn from theirs.
        const float unit = i < 3 ? -1 : radians(1.f);
        // The minus sign also swaps the bounds: -1 to 3 becomes -3 to 1. A free 1 to -1 stays as
        // it is, and so stays free.
        general.setLimit(i, unit * (i < 3 ? each.most : each.least), unit * (i < 3 ? each.least : each.most));
        general.enableSpring(i, each.spring > 0 || each.damper > 0);
        general.setStiffness(i, each.spring);
        general.setDamping(i, each.damper);
        general.setEquilibriumPoint(i, unit * each.target);
        general.enableMotor(i, each.motorForce > 0);
        general.setTargetVelocity(i, unit * each.motorSpeed);
        general.setMaxMotorForce(i, each.motorForce);
    }
}

void JointLink::update() {
    const Ref<RigidBody> own = joint.node().get<RigidBody>();
    if (!own) throw std::runtime_error("a joint needs a body on its node");
    RigidBody* connected = joint.connectedBody.get();
    // A partner that has been destroyed lets go, where none at all means the world.
    const bool bereft = !connected && tie_ && tie_->connected;
    // `tie_` is kept, so a joint that has lost its partner stays loose, and one whose body is
    // switched off and on again returns to its old frames.
    if (bereft || !own->live() || (connected && !connected->live())) return untie();

    own_ = &own->body();
    other_ = connected ? &connected->body() : nullptr;
    const JointFreedoms freedoms = joint.freedoms();
    const Tie wanted{connected, joint.anchor, joint.axis, joint.secondAxis(), joint.connectedAnchor};
    const Build build{own_->revision, other_ ? other_->revision : 0, isAxle(freedoms), joint.enableCollision};
    if (tie_ != wanted || build_ != build || !(own_->dynamic() || (other_ && other_->dynamic()))) untie();
    if (tie_ != wanted) findFrames();
    tie_ = wanted;
    build_ = build;
    // By now the frames are remembered, so a body that becomes dynamic later is held as the two
    // stood when they were tied.
    if (!own_->dynamic() && !(other_ && other_->dynamic())) return;
    if (!constraint_) tie();
    if (applied_ != freedoms) apply(freedoms);
}

void JointLink::endStep() {
    if (!constraint_) return;
    own_->jointForce += fromBullet(feedback_.m_appliedForceBodyA);
    own_->jointTorque += fromBullet(feedback_.m_appliedTorqueBodyA);
    if (other_) {
        other_->jointForce += fromBullet(feedback_.m_appliedForceBodyB);
        other_->jointTorque += fromBullet(feedback_.m_appliedTorqueBodyB);
    }
    // Force alone breaks a joint; torque does not count.
    if (length(force()) > joint.breakForce) joint.destroy();
}

float JointLink::angle() const {
    if (!constraint_) return 0;
    const btQuaternion turn =
        (otherPose() * otherFrame_).inverseTimes(own_->nodePose() * ownFrame_).getRotation();
    // Takes only the twist about x out of the turn. At 270 degrees the doubled arctangent gives
    // 270, which is wrapped to -90.
    return btNormalizeAngle(2 * std::atan2(turn.x(), turn.w()));
}

float JointLink::spin() const {
    if (!constraint_) return 0;
    const btVector3 along = (own_->nodePose() * ownFrame_).getBasis().getColumn(0);
    return along.dot(own_->rigid.getAngularVelocity() - constraint_->getRigidBodyB().getAngularVelocity());
}

}  // namespace vesk::physics
