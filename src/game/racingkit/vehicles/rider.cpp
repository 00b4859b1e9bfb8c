/*
 * Keeps a driver or rider in the seat and posed to match the vehicle's steering. onCreate finds
 * the vehicle from the root node, and each late update places the body, moves the look target, and
 * then bends the limbs and copies the fingers.
 */
#include "game/racingkit/vehicles/rider.h"

#include "game/racingkit/race/circuit.h"

namespace vesk::NOVK {
namespace {

void copyFingers(const Ref<Node>& from, const Ref<Node>& to) {
    const auto models = nodesBelow(from), fingers = nodesBelow(to);
    // Nodes are paired by their order below each hand, so both need the same layout; extras on
    // either side are left alone.
    for (std::size_t i = 0; i < std::min(models.size(), fingers.size()); ++i)
        fingers[i]->setLocalRotation(models[i]->localRotation());
}

}  // namespace

void IKRacer::onCreate() {
    vehicle_ = AnyVehicle(node().root());
    if (driverLookTarget) initialDriverLookX_ = driverLookTarget->localPosition().x;
}

void IKRacer::onLateUpdate() {
    node().setLocalPosition(seatPosition);
    if (driverLookTarget) {
        Vec3 look = driverLookTarget->localPosition();
        // Full steering moves the target one unit to the side of where it started, eased in over
        // several frames.
        look.x = lerp(look.x, initialDriverLookX_ + vehicle_.inputs().steer, 3 * dt());
        driverLookTarget->setLocalPosition(look);
    }
    // Without IK the seat and the look target are still kept up to date.
    if (!enableIK) return;
    if (head && driverLookTarget) head->lookAt(driverLookTarget->position(), node().up());
    if (leftHandTarget && rightHandTarget) {
        reach(rightArm, *rightHandTarget, elbowHint, 1);
        reach(leftArm, *leftHandTarget, elbowHint, -1);
    }
    if (leftFootTarget && rightFootTarget) {
        reach(leftLeg, *leftFootTarget, kneeHint, -1);
        reach(rightLeg, *rightFootTarget, kneeHint, 1);
    }
    copyFingers(leftHandRef, leftArm.tip);
    copyFingers(rightHandRef, rightArm.tip);
}

void IKRacer::reach(const TwoBoneChain& limb, const Node& target, Vec3 hint, float side) const {
    // One hint serves both sides: x is mirrored by side, so 0.3 becomes -0.3 on the left.
    limb.reach(target.position(), node().toWorld({hint.x * side, hint.y, hint.z}));
    limb.tip->setRotation(target.rotation());
}

}  // namespace vesk::NOVK
