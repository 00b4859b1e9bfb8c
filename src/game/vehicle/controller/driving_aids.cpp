// What keeps the car upright and pointing where it is steered.
#include "engine/scene/node.h"
#include "game/vehicle/controller/anti_roll.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_CarControllerV3::applyAids() {
    const KVT_WheelCollider &frontLeft = *FrontLeftWheelCollider, &frontRight = *FrontRightWheelCollider;
    const KVT_WheelCollider &rearLeft = *RearLeftWheelCollider, &rearRight = *RearRightWheelCollider;
    // The first two calls pair left with right and resist roll; the next two pair front with rear
    // on each side and resist pitching.
    resistRoll(*rigid, frontLeft.wheelCollider(), frontRight.wheelCollider(), antiRollFrontHorizontal);
    resistRoll(*rigid, rearLeft.wheelCollider(), rearRight.wheelCollider(), antiRollRearHorizontal);
    resistRoll(*rigid, frontLeft.wheelCollider(), rearLeft.wheelCollider(), antiRollVertical);
    resistRoll(*rigid, frontRight.wheelCollider(), rearRight.wheelCollider(), antiRollVertical);

    // The rear right wheel alone stands for the whole car. A sideways slip of 0.4 counts as
    // drifting and, above a speed of 10, gives an angle of 0.3.
    driftingNow = std::abs(rearRight.slip().y) > 0.25f;
    driftAngle = speed > 10 ? rearRight.slip().y * 0.75f : 0;
    if (steeringHelper) helpSteering();
    if (tractionHelper) helpTraction();
    // Steadies the car more the faster it goes: speed 100 with strength 1 gives a drag of 1, and
    // 10 is the ceiling.
    if (angularDragHelper) rigid->angularDrag = clamp01(speed * angularDragHelperStrength / 1000) * 10;
    if (ESP) {
        // The two wheels are summed before the threshold is applied, so slips of 0.1 and 0.15
        // count as 0.25, and opposite ones cancel. The wheels read these sums and flags when they
        // work out their braking.
        frontSlip = frontLeft.slip().y + frontRight.slip().y;
        rearSlip = rearLeft.slip().y + rearRight.slip().y;
        underSteering = std::abs(frontSlip) >= ESPThreshold;
        overSteering = std::abs(rearSlip) >= ESPThreshold;
    }
    // ESP is tested again because the two flags keep their last values while it is off.
    ESPAct = ESP && (underSteering || overSteering);

    const BehaviorType* behavior = settings_->selectedBehavior();
    // As an acceleration the turn does not depend on the car's mass, and direction reverses it
    // when backing up.
    if (behavior && behavior->applyRelativeTorque && rearLeft.wheelCollider().isGrounded())
        rigid->addRelativeTorque(axis::up * (steerInput * effectiveGas() * direction),
                                 ForceMode::Acceleration);
}

/// Nudges the nose toward where the front wheels point, and the car's path after the nose.
void KVT_CarControllerV3::helpSteering() {
    const auto grounded = [](const auto& wheel) { return wheel->wheelCollider().isGrounded(); };
    // With any wheel in the air oldRotation_ is not updated either, so the first turn measured
    // after landing spans the whole jump.
    if (!std::ranges::all_of(allWheelColliders, grounded)) return;
    const float ahead = rigid->localVelocity().z;
    // The clamp fades the rate out near standstill and flips its sign when the car rolls backward.
    const float yawRate = degrees(rigid->angularVelocity().y) * std::clamp(ahead, -1.f, 1.f);
    velocityYaw_ = lerp(velocityYaw_, std::clamp(yawRate / 3, -45.f, 45.f), 20 * dt());
    const float gap = FrontLeftWheelCollider->wheelCollider().steerAngle - velocityYaw_;
    // A gap of 15 at speed 20 with strength 0.1 gives 15 * 10 / 1000 * 0.1 = 0.015. Speeds beyond
    // 10 add nothing more.
    const float nudge = gap * std::clamp(ahead, -10.f, 10.f) / 1000 * steerHelperAngularVelStrength;
    rigid->addRelativeTorque(axis::up * nudge, ForceMode::VelocityChange);

    const float yaw = node().eulerAngles().y;
    const float turned = deltaAngle(std::exchange(oldRotation_, yaw), yaw);
    // A turn of 2 degrees with strength 0.5 swings the velocity by 0.5 degrees and keeps its
    // length. Jumps of 10 degrees or more, as after a flight or a repositioning, are left out so
    // they do not throw the path aside.
    if (std::abs(turned) < 10)
        rigid->setVelocity(angleAxis(turned * steerHelperLinearVelStrength / 2, axis::up) *
                           rigid->velocity());
}

/// Loosens front wheels that are steered into a slide, so that catching it does not fling the car back.
void KVT_CarControllerV3::helpTraction() {
    const float sliding = rigid->localVelocity().x;
    // A yaw rate of 2 with strength 0.1 leaves 0.8 of the sideways grip. The wheel's grip()
    // multiplies by it, and the 1 below restores full grip once slide and steering no longer share
    // a sign.
    const float loosened = 1 - clamp01(tractionHelperStrength * std::abs(rigid->angularVelocity().y));
    for (const auto& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider})
        wheel->tractionHelpedSidewaysStiffness =
            sliding * wheel->wheelCollider().steerAngle > 0 ? loosened : 1;
}

}  // namespace vesk
