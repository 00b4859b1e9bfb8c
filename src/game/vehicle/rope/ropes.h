#pragma once

#include "engine/physics/joints.h"
#include "engine/physics/physic_material.h"
#include "engine/render/flat_renderers.h"

namespace vesk {

/// A chain of small jointed bodies from this car's hitch to another body's, drawn by the line on this node.
class Rope : public Component {
public:
    Ref<Node> target;
    Ref<Node> farcopMy, farcopSop;  ///< the two hitches: this car's, and the other's
    Asset<PhysicMaterial> skolzkMat;
    int segm = 4;  ///< points, with both ends
    float ropeDrag = 0.5f, ropeMass = 20, ropeColRadius = 0.1f;
    Vec3 swingAxis{1, 1, 1};
    float lowTwistLimit = -100, highTwistLimit = 100, swing1Limit = 20.5f;
    bool rope = false;      ///< it is built
    float mostStretch = 0;  ///< m by which the hitches have ever been further apart than it is long

    void BR(int points);
    void DestroyRope();

    COMPONENT(Rope,
              FIELDS(target, farcopMy, farcopSop, skolzkMat, segm, ropeDrag, ropeMass, ropeColRadius,
                     swingAxis, lowTwistLimit, highTwistLimit, swing1Limit, rope, mostStretch),
              OPERATIONS(BR, DestroyRope))

protected:
    virtual void limitFarEnd(CharacterJoint&) const {}

private:
    void onLateUpdate() override;
    RigidBody& addLink(int number, Vec3 position, float linkLength);
    CharacterJoint& tie(Node& end, Vec3 pivot, RigidBody& other) const;

    std::vector<Ref<Node>> joints_;
    Ref<CharacterJoint> farEnd_;
    float length_ = 0;
};

/// The rope of the tug of war.
class RopeScript final : public Rope {
public:
    DERIVED_COMPONENT(RopeScript, Rope)
};

/// The stiffer link to a trailer.
class RopeScriptPricep final : public Rope {
public:
    float swing2Limit = 40;

    RopeScriptPricep() {
        lowTwistLimit = -45;
        highTwistLimit = 45;
        swing1Limit = 60;
    }

    DERIVED_COMPONENT(RopeScriptPricep, Rope, FIELDS(swing2Limit))

private:
    void limitFarEnd(CharacterJoint& joint) const override { joint.swing2Limit = swing2Limit; }
};

}  // namespace vesk
