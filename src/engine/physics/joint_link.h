#pragma once

#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace vesk::physics {

/// The simulation's side of a `Joint`: it keeps a constraint true to the component's fields.
class JointLink {
public:
    JointLink(Joint& component, btDynamicsWorld& world) : joint(component), world_(world) {}
    ~JointLink() { untie(); }

    Joint& joint;

    bool ties(const Body& body) const { return constraint_ && (&body == own_ || &body == other_); }
    void untie();
    void update();
    void endStep();

    Vec3 force() const { return constraint_ ? fromBullet(feedback_.m_appliedForceBodyA) : Vec3{}; }
    float angle() const;  ///< radians about the joint's axis
    float spin() const;

private:
    /// What the frames were worked out from.
    struct Tie {
        const RigidBody* connected = nullptr;
        Vec3 anchor, axis, secondAxis;
        std::optional<Vec3> connectedAnchor;
        bool operator==(const Tie&) const = default;
    };
    /// What the constraint was built from.
    struct Build {
        unsigned ownRevision = 0, otherRevision = 0;
        bool axle = false, collide = false;
        bool operator==(const Build&) const = default;
    };

    void findFrames();
    void tie();
    void apply(const JointFreedoms& freedoms);
    btTransform otherPose() const;

    btDynamicsWorld& world_;
    Body* own_ = nullptr;
    Body* other_ = nullptr;
    Presence ground_;  // stands in for the other where there is none
    std::optional<Tie> tie_;
    Build build_;
    btTransform ownFrame_, otherFrame_;  // from the two nodes
    std::optional<JointFreedoms> applied_;
    std::unique_ptr<btTypedConstraint> constraint_;
    btJointFeedback feedback_;
};

}  // namespace vesk::physics
