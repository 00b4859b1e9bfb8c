/*
 * Animates a seated driver or a quad's rider from two inputs, steering and gas or brake. The
 * reference component on the car sends them as an event, and the avatar stores them and eases
 * toward them in its late update. Every frame ends in pose, which turns the wheel first, then sets
 * torso and head, and last bends the limbs to points that depend on them.
 */
#include "game/vehicle/effects/driver_avatar.h"

#include "engine/scene/game.h"
#include "engine/ui/label.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

constexpr int quadNumber = 9;
constexpr float riderCrouch = 40, riderRest = 21.66f;  // degrees of lean
constexpr float shiftSeconds = 0.6f;
constexpr float handReach = 0.18f;  // m from home, beyond which a hand takes a new hold
constexpr float limbRate = 14;      // per second

Vec3 onSide(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }

}  // namespace

void AvatarDriver_KVTReference::onStart() {
    if (!carControllerReference) carControllerReference = node().get<KVT_CarControllerV3>();
}

void AvatarDriver_KVTReference::onUpdate() {
    // Braking wins over gas: any brake sends -1, even with the gas held.
    if (const auto& car = carControllerReference)
        OnUpdateInput_KVT(std::clamp(car->steerInput, -1.f, 1.f), car->brakeInput > 0 ? -1 : car->gasInput);
}

void AvatarDriver::onCreate() {
    // Kept before the first pose turns the wheel, because each later rotation is built on it.
    wheelRest_ = steeringWheel->localRotation();
    const auto [left, right] = std::ranges::minmax(handSpots, {}, [](Vec3 spot) { return spot.x; });
    leftHand_ = {onWheel(left), left};
    rightHand_ = {onWheel(right), right};
    rightFoot_ = gasPedal;
    // With no time elapsed the eased values stay put, so this shows the resting pose at once.
    pose(0);
}

void AvatarDriver::onStart() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    if (car_) gearString_ = car_->gearName();
    if (const auto source = node().getInParents<AvatarDriver_KVTReference>())
        source->OnUpdateInput_KVT.connect(*this, [this](float horizontal, float vertical) {
            horizontalInput = horizontal;
            verticalInput = vertical;
        });
}

void AvatarDriver::onLateUpdate() {
    if (node().doomed()) return;  // the steering wheel is the car's by now
    steer_ = lerp(steer_, horizontalInput, 10 * dt());
    if (rides())
        lean = lerp(lean, verticalInput > 0 ? riderCrouch : riderRest, 5 * dt());
    else
        watchGear();
    pose(dt());
}

bool AvatarDriver::rides() const { return carNumber == quadNumber; }

void AvatarDriver::watchGear() {
    shiftLeft_ = std::max(shiftLeft_ - dt(), 0.f);
    const std::string gear = gearText ? gearText->text : car_ ? car_->gearName() : gearString_;
    // The new name is stored in any case, but a change during a running shift does not restart the
    // movement.
    if (gear != std::exchange(gearString_, gear) && shiftLeft_ == 0) shiftLeft_ = shiftSeconds;
}

Vec3 AvatarDriver::onWheel(Vec3 spot) const {
    return steeringWheel->localPosition() + steeringWheel->localRotation() * spot;
}

Vec3 AvatarDriver::grip(Hand& hand, float elapsed) {
    const auto fromHome = [&](Vec3 spot) { return distance(onWheel(spot), hand.home); };
    // Once the wheel has carried the grip too far, the hand takes the spot now nearest its home.
    // The jump is added to slip, so the hand does not move at that instant: from a hold at 0.30 to
    // one at 0.10, slip begins at 0.20 and then fades.
    if (fromHome(hand.spot) > handReach) {
        const Vec3 before = std::exchange(hand.spot, std::ranges::min(handSpots, {}, fromHome));
        hand.slip += onWheel(before) - onWheel(hand.spot);
    }
    hand.slip = lerp(hand.slip, Vec3(0), limbRate * elapsed);
    return onWheel(hand.spot) + hand.slip;
}

void AvatarDriver::reach(const TwoBoneChain& limb, Vec3 point, Vec3 hint, float side) const {
    limb.reach(node().toWorld(point), node().toWorld(onSide(hint, side)));
}

void AvatarDriver::pose(float elapsed) {
    // Set from the rest rotation and not added to the last one, so no error builds up.
    steeringWheel->setLocalRotation(wheelRest_ * angleAxis(-steer_ * wheelTurn, axis::forward));
    torso->setLocalEulerAngles({lean, steer_ * 8, steer_ * (rides() ? -12 : -4)});
    head->setPose(neck->position(), node().rotation() * fromEuler({0, steer_ * 20, 0}));

    // Rises from 0 to 1 and back over the shift. The factor of 1.5 with the clamp holds it at 1
    // through the middle: 0.1 s before the end it is 0.75, and at 0.3 s it is 1.
    const float shifting = clamp01(1.5f * std::sin(pi * shiftLeft_ / shiftSeconds));
    reach(leftArm, grip(leftHand_, elapsed), elbowHint, -1);
    // The hand leaves the wheel for the shifter by that share, while grip still runs so that its
    // hold keeps up with the wheel.
    reach(rightArm, lerp(grip(rightHand_, elapsed), shifter, shifting), elbowHint, 1);

    rightFoot_ = lerp(rightFoot_, verticalInput < 0 ? brakePedal : gasPedal, limbRate * elapsed);
    reach(leftLeg, lerp(footRest, clutchPedal, shifting), kneeHint, -1);
    // A rider has no pedals to press, so his right foot takes the left rest mirrored.
    reach(rightLeg, rides() ? onSide(footRest, -1) : rightFoot_, kneeHint, 1);
}

}  // namespace vesk
