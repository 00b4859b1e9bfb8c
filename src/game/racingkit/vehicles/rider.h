#pragma once

#include "engine/animation/two_bone_ik.h"
#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

/// Poses a driver or a rider: hands and feet on their targets, and the head turned into the bend.
class IKRacer final : public Component {
public:
    bool enableIK = true;
    Vec3 seatPosition;
    Ref<Node> head;
    TwoBoneChain leftArm, rightArm, leftLeg, rightLeg;
    Vec3 elbowHint, kneeHint;  ///< where the right ones point, from the hips
    Ref<Node> leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget, driverLookTarget;
    Ref<Node> leftHandRef, rightHandRef;  ///< hands whose fingers it copies

    COMPONENT(IKRacer, FIELDS(enableIK, seatPosition, head, leftArm, rightArm, leftLeg, rightLeg, elbowHint,
                              kneeHint, leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget,
                              driverLookTarget, leftHandRef, rightHandRef))

private:
    void onCreate() override;
    void onLateUpdate() override;
    void reach(const TwoBoneChain& limb, const Node& target, Vec3 hint, float side) const;

    AnyVehicle vehicle_;
    float initialDriverLookX_ = 0;
};

}  // namespace vesk::NOVK
