#pragma once

#include "engine/animation/two_bone_ik.h"
#include "engine/core/signal.h"

namespace vesk {

class KVT_CarControllerV3;
class Label;

/// On a car: tells its driver figure each frame how the car is being driven.
class AvatarDriver_KVTReference final : public Component {
public:
    Ref<KVT_CarControllerV3> carControllerReference;  ///< by default the one on this node
    Signal<float, float> OnUpdateInput_KVT;           ///< steering, and gas (-1 while braking)

    COMPONENT(AvatarDriver_KVTReference, FIELDS(carControllerReference))

private:
    void onStart() override;
    void onUpdate() override;
};

/// The figure at the wheel: steers, leans, works the pedals and changes gear. Points count from its hips.
class AvatarDriver final : public Component {
public:
    Ref<Node> steeringWheel;  ///< turns about its z axis
    Ref<Node> torso, neck, head;
    TwoBoneChain leftArm, rightArm, leftLeg, rightLeg;
    std::vector<Vec3> handSpots;  ///< on the steering wheel, in its own space
    Vec3 gasPedal, brakePedal, clutchPedal, shifter;
    Vec3 footRest;             ///< the left one; a rider has its twin on the right
    Vec3 elbowHint, kneeHint;  ///< where the right ones point
    float wheelTurn = 80;      ///< degrees at full lock
    float lean = 0;            ///< degrees forward
    int carNumber = 0;
    float horizontalInput = 0, verticalInput = 0;
    Ref<Label> gearText;  ///< the gear it shifts by; with none, its car's

    COMPONENT(AvatarDriver, FIELDS(steeringWheel, torso, neck, head, leftArm, rightArm, leftLeg, rightLeg,
                                   handSpots, gasPedal, brakePedal, clutchPedal, shifter, footRest, elbowHint,
                                   kneeHint, wheelTurn, lean, carNumber, horizontalInput, verticalInput))

private:
    struct Hand {
        Vec3 home;  // where it likes to hold the wheel
        Vec3 spot;  // the one it holds
        Vec3 slip;  // what is left of its way there
    };

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    bool rides() const;
    void watchGear();
    void pose(float elapsed);
    Vec3 onWheel(Vec3 spot) const;
    Vec3 grip(Hand& hand, float elapsed);
    void reach(const TwoBoneChain& limb, Vec3 point, Vec3 hint, float side) const;

    Ref<KVT_CarControllerV3> car_;
    Quat wheelRest_;
    Hand leftHand_, rightHand_;
    Vec3 rightFoot_;
    float steer_ = 0;
    std::string gearString_;
    float shiftLeft_ = 0;  // seconds
};

}  // namespace vesk
