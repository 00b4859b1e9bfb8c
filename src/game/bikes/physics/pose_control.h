#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/core/enum_names.h"

namespace vesk::Korvane {

class Vehicle;

enum class PoseState { FrontBack, LeftTurn, RightTurn, LeftRight };

/// Holds the rider's hands on the grips and feet on the pegs, turns the head along the motion, and scrubs the
/// lean animation by the vehicle's pitch.
class DriverPoseControl final : public Component {
public:
    Ref<Animator> animator;
    Ref<Vehicle> vehicle;
    Ref<Node> driverIK;
    Ref<Node> rightHand, leftHand, rightElbow, leftElbow;
    Ref<Node> rightFoot, leftFoot, leftKnee, rightKnee;
    TwoBoneChain leftArm, rightArm, leftLeg, rightLeg;
    Ref<Node> head;
    PoseState oldState = PoseState::FrontBack;  ///< not read
    PoseState state = PoseState::FrontBack;
    float min01 = 0, max01 = 1;  ///< of the animation that the pitch scrubs
    float animTime = 0;          ///< a share of the animation

    COMPONENT(DriverPoseControl,
              FIELDS(leftArm, rightArm, leftLeg, rightLeg, head, oldState, state, min01, max01, animTime))

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;
    Ref<Node> target(std::string_view pivot) const;
    void lookAhead();
    void reach(const TwoBoneChain& limb, const Ref<Node>& goal, const Ref<Node>& hint) const;
};

}  // namespace vesk::Korvane
