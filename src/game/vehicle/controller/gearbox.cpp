// The car's gears and clutch.
#include "engine/core/log.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

/// Eases from each key to the next.
Curve smoothed(const std::vector<Vec2>& keys) {
    constexpr int pieces = 6;
    Curve curve{{keys.front()}};
    // Each span adds its end key but not its start, which is already in the curve, so no point is
    // doubled: four keys give 1 + 3 * 6 = 19 points. `keys` must not be empty.
    for (std::size_t key = 1; key < keys.size(); ++key)
        for (int piece = 1; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / pieces;
            // Only the height is eased, so the curve flattens out at each key while the points
            // stay evenly spaced along x.
            curve.points.emplace_back(lerp(keys[key - 1].x, keys[key].x, share),
                                      lerp(keys[key - 1].y, keys[key].y, glm::smoothstep(0.f, 1.f, share)));
        }
    return curve;
}

}  // namespace

void KVT_CarControllerV3::buildGears() {
    totalGears = std::max(totalGears, 1);
    const auto ratios = settings_->gearRatios.find(totalGears);
    gears.assign(totalGears, {});
    for (int i = 0; i < totalGears; ++i) {
        Gear& gear = gears[i];
        const float share = static_cast<float>(i + 1) / totalGears;
        gear.maxRatio = ratios == settings_->gearRatios.end() ? 0 : ratios->second.at(i);
        // Both speeds grow evenly with the gear. With a `maxspeed` of 240, six gears and a
        // threshold of 0.75, third gear reaches 120 and is due to shift at 90.
        gear.maxSpeed = static_cast<int>(maxspeed / totalGears * (i + 1));
        gear.targetSpeedForNextGear = static_cast<int>(maxspeed * clamp01(gearShiftingThreshold) * share);
        if (!autoGenerateGearCurves) continue;

        // First gear pulls hardest from standstill, the others at their shift speed. Third of six
        // has a `least` of 1 - 0.95 * 0.5 = 0.525, with keys at speeds 0, 30, 90 and 120 in the
        // example above.
        const float peak = gear.maxRatio, least = 1 - 0.95f * share, shift = gear.targetSpeedForNextGear;
        const Vec2 end{gear.maxSpeed, least};
        gear.torqueCurve = i == 0 ? smoothed({{0, peak}, {shift, peak / 1.25f}, end})
                                  : smoothed({{0, least}, {shift / 3, peak / 1.1f}, {shift, peak}, end});
    }
    if (autoGenerateGearCurves) currentGear = 0;
    orgMaxSpeed_ = maxspeed;
    orgGearShiftingThreshold_ = gearShiftingThreshold;
}

std::string KVT_CarControllerV3::gearName() const {
    if (NGear || changingGear) return "N";
    return direction < 0 ? "R" : std::to_string(currentGear + 1);
}

// A `gear` of -1 means reverse: `currentGear` is clamped to 0 and only `direction` tells it from
// first. Nothing but `changingGear` alters until the delay is over, and `NGear` is read then, so
// neutral chosen during the shift wins.
void KVT_CarControllerV3::ChangeGear(int gear) {
    changingGear = true;
    if (settings_->useTelemetry) log().info("Shifted to: {}", gear);
    onGearChanging();
    after(gearShiftingDelay, [this, gear] {
        currentGear = std::clamp(gear, 0, static_cast<int>(gears.size()) - 1);
        direction = NGear ? 0 : gear < 0 ? -1 : 1;
        changingGear = false;
    });
}

void KVT_CarControllerV3::GearShiftUp() {
    // Reverse also has `currentGear` 0, so shifting up from it must lead to first, not second.
    if (currentGear + 1 < std::ssize(gears) && !changingGear)
        ChangeGear(direction == -1 ? 0 : currentGear + 1);
}

// From first gear this asks for -1, which is reverse.
void KVT_CarControllerV3::GearShiftDown() { ChangeGear(currentGear - 1); }

// When neither condition holds, the last answer stands. Braking hard from speed forbids reverse,
// and it stays forbidden at the standstill until the brake is eased below 0.5, so one long press
// stops the car without backing it up.
void KVT_CarControllerV3::allowReverse() {
    if (externalController || settings_->autoReverse || (brakeInput < 0.5f && speed < 5))
        canGoReverseNow = true;
    else if (brakeInput > 0 && rigid->localVelocity().z > 1)
        canGoReverseNow = false;
}

// The brake must pass 0.9 to enter reverse and fall below 0.1 to leave it, so a pedal held in
// between does not flip the direction back and forth.
void KVT_CarControllerV3::chooseDirection() {
    if (externalController || !fullyAutomatic() || changingGear || NGear) return;
    const float ahead = rigid->localVelocity().z;
    // With the engine off the brake stays a brake: that is how an ending holds the car.
    if (direction != -1 && brakeInput > 0.9f && ahead < 1 && canGoReverseNow && engineRunning)
        ChangeGear(-1);
    else if (direction == 0 || (direction == -1 && (brakeInput < 0.1f || !engineRunning) && ahead > -1))
        ChangeGear(0);
}

// The gap between the two shares stops the box from hunting. If first gear is due to shift at 30,
// it goes up at 27 and comes back from second only below 21.
void KVT_CarControllerV3::chooseGear() {
    if (!automaticGear() || changingGear || direction == -1) return;
    if (currentGear + 1 < std::ssize(gears) && speed >= 0.9f * gears[currentGear].targetSpeedForNextGear &&
        FrontLeftWheelCollider->wheelCollider().rpm() > 0)
        ChangeGear(currentGear + 1);
    else if (currentGear > 0 && speed < 0.7f * gears[currentGear - 1].targetSpeedForNextGear)
        ChangeGear(currentGear - 1);
}

void KVT_CarControllerV3::workClutch() {
    // Full at zero revs and gone at `minEngineRPM`: `runEngine` adds it to the load, which lifts a
    // running engine to its idle.
    idleInput = engineRunning ? 1 - inverseLerp(0, minEngineRPM, engineRPM) : 0;
    float target = changingGear ? 1 : 0;
    if (currentGear == 0 && useClutchMarginAtFirstGear && launched < 0.25f) {
        target = 1 / std::max(speed, 1.f);
    } else if (currentGear == 0) {
        const float rearSpeed =
            (RearLeftWheelCollider->wheelRPMToSpeed + RearRightWheelCollider->wheelRPMToSpeed) / 2;
        const float slipping =
            lerp(clutchInertia, 0, inverseLerp(0, gears[0].targetSpeedForNextGear, rearSpeed));
        // Off the gas the clutch opens, and with gas it closes as the rear wheels gain speed. With
        // a `clutchInertia` of 0.25, half the shift speed and half gas, `slipping` is 0.125 and
        // the target 0.5625.
        target = lerp(1, slipping, effectiveGas());
    }
    // The handbrake or neutral opens the clutch at once, and the easing later starts again from 1.
    easedClutch_ = handbrakeInput >= 0.1f || NGear ? 1 : lerp(easedClutch_, target, 5 * dt());
    // After the limiter it closes at once. Easing shut, it would let the engine race into the limiter again.
    clutchInput = cutGas ? 1 : easedClutch_;
}

}  // namespace vesk
