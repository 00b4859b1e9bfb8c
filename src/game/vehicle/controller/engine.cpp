// The car's engine: revs, turbo, NOS, fuel and heat.
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/car_wheel.h"

namespace vesk {
namespace {

constexpr float crankingTime = 1;  // seconds
constexpr float overRev = 1.1f;    // of the red line
constexpr float fullTurbo = 30;

}  // namespace

// Without `instantly` the engine cranks first, then this runs again with it set. The delayed call
// passes the same `exploded` check, so a car that blows up while cranking stays dead.
void KVT_CarControllerV3::StartEngine(bool instantly) {
    if (exploded) return;
    if (instantly) {
        engineRunning = true;
        fuelInput = 1;
    } else if (!engineRunning) {
        onEngineStarting();
        after(crankingTime, [this] { StartEngine(true); });
    }
}

void KVT_CarControllerV3::KillEngine() {
    engineRunning = false;
    fuelInput = 0;
}

void KVT_CarControllerV3::runEngine() {
    if (fuelTank <= 0) KillEngine();
    const bool front = wheelTypeChoise == WheelType::FWD;
    const float wheelSpeed = ((front ? FrontLeftWheelCollider : RearLeftWheelCollider)->wheelRPMToSpeed +
                              (front ? FrontRightWheelCollider : RearRightWheelCollider)->wheelRPMToSpeed) /
                             2;
    // `clutchInput` is 1 when the clutch is open, and the revs then follow the gas instead of the
    // wheels. With the clutch at 0.25, full gas and the wheels at 40 in a gear that reaches 60,
    // the load is 0.75 * 40 / 60 + 0.25 = 0.75.
    const float wheelShare =
        inverseLerp(0, gears[currentGear].maxSpeed, (1 - clutchInput) * wheelSpeed * direction);
    const float load = clamp01(wheelShare + effectiveGas() * clutchInput + idleInput);
    const float most = maxEngineRPM * overRev;
    // With `fuelInput` at 0 the raw revs drop to zero at once, while `engineRPM` eases down after
    // them.
    rawEngineRPM =
        std::clamp(moveTowards(rawEngineRPM, most * load, engineInertia * 100), 0.f, most) * fuelInput;
    engineRPM = lerp(engineRPM, rawEngineRPM, lerp(5, 50, inverseLerp(0, maxEngineRPM, rawEngineRPM)) * dt());
}

bool KVT_CarControllerV3::burningNOS() const {
    return useNOS && boostInput >= 0.8f && effectiveGas() >= 0.8f && NoS > 5;
}

void KVT_CarControllerV3::runTurboAndNOS() {
    if (useTurbo) {
        // The tenth power holds the turbo back until the gas or the revs are nearly full: 0.5
        // gives about 0.001, 0.9 about 0.35.
        const float spool =
            std::pow(effectiveGas(), 10.f) + std::pow(inverseLerp(0, maxEngineRPM, engineRPM), 10.f);
        turboBoost = lerp(turboBoost, clamp01(spool) * fullTurbo, 10 * dt());
    }
    if (burningNOS()) {
        NoS -= NoSConsumption * dt();
        NoSRegenerateTime = 0;
    } else if (useNOS) {
        // The tank refills only after more than 3 seconds without burning, at two thirds of the
        // rate it empties: 10 a second for a consumption of 15.
        if (NoS < 100 && NoSRegenerateTime > 3) NoS += NoSConsumption / 1.5f * dt();
        NoSRegenerateTime += dt();
    }
}

void KVT_CarControllerV3::useFuelAndHeat() {
    const float work = engineRPM / 10000 * dt();
    if (useFuelConsumption)
        fuelTank = std::clamp(fuelTank - work * fuelConsumptionRate, 0.f, fuelTankCapacity);
    if (!useEngineHeat) return;
    engineHeat += work * engineHeatRate;
    // Past the threshold cooling works eleven times as hard, which pulls the heat back towards it.
    const float cooling = engineHeat > engineCoolingWaterThreshold ? 1.1f : 0.1f;
    engineHeat = std::clamp(engineHeat - cooling * engineCoolRate * dt(), 15.f, 120.f);
}

}  // namespace vesk
