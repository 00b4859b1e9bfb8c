/*
 * Fits the rider's figure to the vehicle. The physics step plays the lean animation at a moment
 * chosen by pitch, and the late update turns the head and bends the limbs to their targets.
 * onCreate finds the nodes and disables the component when the vehicle, animator or DriverIK is
 * missing, because later steps use them unchecked.
 */
#include "game/bikes/physics/pose_control.h"

#include "game/bikes/physics/vehicle.h"

namespace vesk::Korvane {
namespace {

constexpr float lookingAhead = 20;  // m at most
constexpr float lookWeight = 0.5f;
constexpr float scrubRate = 15;  // per second

}  // namespace

void DriverPoseControl::onCreate() {
    vehicle = node().getInParents<Vehicle>();
    animator = node().get<Animator>();
    if (!vehicle || !animator) return setEnabled(false);
    driverIK = vehicle->node().find("DriverIK");
    if (!driverIK) return setEnabled(false);
    rightHand = target("RightHandPivot");
    leftHand = target("LeftHandPivot");
    rightFoot = target("RightFootPivot");
    leftFoot = target("LeftFootPivot");
    rightElbow = driverIK->find("RightElbow");
    leftElbow = driverIK->find("LeftElbow");
    leftKnee = driverIK->find("LeftKnee");
    rightKnee = driverIK->find("RightKnee");
}

Ref<Node> DriverPoseControl::target(std::string_view pivot) const {
    const Ref<Node> found = driverIK->find(pivot);
    // The target is the pivot's first child, so its offset from the pivot survives when onStart
    // moves the pivot. A null result makes reach skip that limb.
    return found && !found->children().empty() ? Ref<Node>(found->children().front()) : Ref<Node>();
}

void DriverPoseControl::onStart() {
    // The hands turn with the handlebar; the feet stay with the frame.
    const Ref<Node> bar =
        vehicle->steering ? Ref<Node>(&vehicle->steering->node()) : Ref<Node>(&vehicle->node());
    for (const Ref<Node>& hand : {rightHand, leftHand})
        if (hand) hand->parent()->setParent(bar);
    for (const Ref<Node>& foot : {rightFoot, leftFoot})
        if (foot) foot->parent()->setParent(&vehicle->node());
}

void DriverPoseControl::onPhysicsStep() {
    const float nose = dot(vehicle->node().forward(), axis::up);
    // The dot product is the sine of the pitch. With the default range, level gives 0.5, a nose-up
    // sine of 0.3 gives 0.2, and anything past 30 degrees stays at an end. max01 must exceed
    // min01, or this divides by zero.
    const float wanted = std::clamp((0.5f - nose) / (max01 - min01), min01, max01);
    animTime += (wanted - animTime) * clamp01(scrubRate * dt());
    // The enumerator's name selects the animation, so renaming one changes what is asked for.
    animator->playAt(std::string(enumName(state)), animTime);
}

void DriverPoseControl::onLateUpdate() {
    lookAhead();
    reach(rightArm, rightHand, rightElbow);
    reach(leftArm, leftHand, leftElbow);
    reach(rightLeg, rightFoot, rightKnee);
    reach(leftLeg, leftFoot, leftKnee);
}

void DriverPoseControl::lookAhead() {
    if (!head) return;
    // This is where the vehicle would be in a second: 8 m ahead at 8 m/s, and never more than 20.
    const Vec3 point = vehicle->node().position() + clampLength(vehicle->body->velocity(), lookingAhead);
    const Vec3 along = point - head->position();
    if (length(along) < 0.01f) return;
    const Quat looking = lookRotation(along, vehicle->node().up());
    head->setRotation(slerp(head->rotation(), looking, lookWeight));
}

void DriverPoseControl::reach(const TwoBoneChain& limb, const Ref<Node>& goal, const Ref<Node>& hint) const {
    if (!goal || !limb.tip) return;
    // Without a hint, the middle joint's present position decides which way the limb bends.
    limb.reach(goal->position(), hint ? hint->position() : limb.middle->position());
    // Set after the bend, since turning the bones above carries the tip along.
    limb.tip->setRotation(goal->rotation());
}

}  // namespace vesk::Korvane
