#pragma once

#include "engine/physics/piece.h"

namespace vesk {
class WheelCollider;
}

namespace vesk::physics {

/// The simulation's side of a `RigidBody`. The library's frame sits at the centre of mass.
class Body {
public:
    explicit Body(RigidBody& component);

    RigidBody& owner;
    Presence rigid;
    std::vector<WheelCollider*> wheels;
    Vec3 jointForce, jointTorque;  ///< from the last step
    Vec3 velocityBefore;           ///< at the start of this step
    bool inWorld = false;
    bool outdated = true;   ///< its pieces have changed
    unsigned revision = 0;  ///< rises with each rebuilding

    bool dynamic() const { return !built_.kinematic; }
    Vec3 centerOfMass() const { return center_; }  ///< in the node's axes
    btTransform nodePose() const;

    bool needsRebuilding() const { return outdated || settings() != built_; }
    void rebuild();  ///< only while out of the world

    /// Takes over a pose that the game has written to the node. True if there was one.
    bool readNode();
    void beginStep(Vec3 gravity);
    bool endStep();  ///< false if the step gave a result that is not finite, which is undone
    /// Puts the node that share of the way through the last step.
    void writeNode(float share);
    void noteNode();  ///< after all bodies have written theirs, since some are nested

private:
    struct Settings {
        float mass = 0, inertiaScale = 0;
        bool kinematic = false;
        std::optional<Vec3> center, inertia;
        bool operator==(const Settings&) const = default;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };

    Settings settings() const;
    void place(const Pose& pose);
    void followNode();

    Settings built_;
    std::unique_ptr<btCompoundShape> compound_;
    Vec3 center_;
    Pose before_, now_, shown_;  // the node's: a step ago, now, and as last written or read
    std::uint32_t shownVersion_ = 0;
};

}  // namespace vesk::physics
