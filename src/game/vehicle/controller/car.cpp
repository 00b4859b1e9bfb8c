/*
 * Runs a car's life cycle and sets the order of its work. Each frame, onUpdate takes the player's
 * controls or parks the car; each physics step, onPhysicsStep cleans the inputs, measures speed
 * and then passes through engine, gearbox, limiter, fuel and driving aids. The raw inputs are
 * shared by people and external controllers, and the effective... methods turn them into what the
 * drive should see, so pedal swapping and gas cuts are decided in one place.
 */
#include "game/vehicle/controller/car.h"

#include "engine/scene/game.h"
#include "game/common/outcome.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/chassis.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_CarControllerV3::onCreate() {
    settings_ = &game().shared<KVT_Settings>();
    rigid = node().get<RigidBody>();
    rigid->maxAngularVelocity = settings_->maxAngularVelocity;
    gearShiftingThreshold = std::clamp(gearShiftingThreshold, 0.25f, 0.8f);
    // Pedals swap only in a fully automatic car, so semi-automatic shifting has to be off where
    // the brake reverses.
    semiAutomaticGear &= !settings_->brakeReverses;

    allWheelColliders = node().getAllInChildren<KVT_WheelCollider>();
    FrontLeftWheelCollider->wheelModel = FrontLeftWheelTransform;
    FrontRightWheelCollider->wheelModel = FrontRightWheelTransform;
    RearLeftWheelCollider->wheelModel = RearLeftWheelTransform;
    RearRightWheelCollider->wheelModel = RearRightWheelTransform;
    // Each extra rear collider needs a model at the same index; at() throws if the list of models
    // is shorter.
    for (std::size_t i = 0; i < ExtraRearWheelsCollider.size(); ++i)
        ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform.at(i);

    // The lock is recomputed from this copy in every physics step; narrowing steerAngle from its
    // own last value would shrink it further each time.
    orgSteerAngle_ = steerAngle;
    if (SteeringWheel) orgSteeringWheelRot_ = SteeringWheel->localRotation();
    allContactParticles = scene().create("All Contact Particles", node());
    buildGears();
    applyBehavior();
    if (settings_->runEngineAtAwake || externalController) StartEngine(true);
    if (chassis) chassis->getOrAdd<KVT_Chassis>();
}

void KVT_CarControllerV3::onEnable() {
    start(announce());
    if (const auto look = node().get<CradodyMaterial>()) stamina = look->staminaPower;
    game().shared<KVT_Settings>().OnBehaviorChanged.connect(*this, [this] { applyBehavior(); });
}

void KVT_CarControllerV3::onDisable() { game().shared<KVT_Settings>().OnBehaviorChanged.disconnect(*this); }

void KVT_CarControllerV3::onDestroy() { game().shared<CarEvents>().OnKVTPlayerDestroyed(*this); }

// Waiting for the end of the frame lets a computer driver or replay set externalController first,
// so that its car is not announced as the player's.
Sequence KVT_CarControllerV3::announce() {
    co_await endOfFrame();
    if (!externalController) game().shared<CarEvents>().OnKVTPlayerSpawned(*this);
}

// Switches are overwritten by the behaviour, while strengths and angles are only pulled into its
// range, so a car keeps its own tuning where that fits. Without a selected behaviour nothing
// changes.
void KVT_CarControllerV3::applyBehavior() {
    const BehaviorType* type = settings_->selectedBehavior();
    if (!type) return;
    steeringHelper = type->steeringHelper;
    tractionHelper = type->tractionHelper;
    ABS = type->ABS;
    ESP = type->ESP;
    TCS = type->TCS;
    const auto keepWithin = [](float& value, float least, float most) {
        // The upper bound wins if the two ever cross, a case in which std::clamp would be
        // undefined.
        value = std::min(std::max(value, least), most);
    };
    keepWithin(highspeedsteerAngle, type->highSpeedSteerAngleMinimum, type->highSpeedSteerAngleMaximum);
    keepWithin(highspeedsteerAngleAtspeed, type->highSpeedSteerAngleAtspeedMinimum,
               type->highSpeedSteerAngleAtspeedMaximum);
    keepWithin(steerHelperAngularVelStrength, type->steerHelperAngularVelStrengthMinimum,
               type->steerHelperAngularVelStrengthMaximum);
    keepWithin(steerHelperLinearVelStrength, type->steerHelperLinearVelStrengthMinimum,
               type->steerHelperLinearVelStrengthMaximum);
    keepWithin(tractionHelperStrength, type->tractionHelperStrengthMinimum,
               type->tractionHelperStrengthMaximum);
    keepWithin(gearShiftingDelay, 0, type->gearShiftingDelayMaximum);
    keepWithin(rigid->angularDrag, type->angularDrag, 1);
    antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, type->antiRollFrontHorizontalMinimum);
    antiRollRearHorizontal = std::max(antiRollRearHorizontal, type->antiRollRearHorizontalMinimum);
}

bool KVT_CarControllerV3::automaticGear() const { return externalController || settings_->useAutomaticGear; }

bool KVT_CarControllerV3::pedalsSwapped() const { return fullyAutomatic() && direction == -1 && !NGear; }

float KVT_CarControllerV3::effectiveGas() const {
    if (fuelTank <= 0 || fuelInput <= 0 || changingGear || cutGas) return 0;
    // Sounds read this between two steps, before the inputs have been checked.
    const float pedal = pedalsSwapped() ? brakeInput : gasInput;
    return std::isfinite(pedal) ? clamp01(pedal) : 0;
}

float KVT_CarControllerV3::effectiveBrake() const {
    if (fullyAutomatic() && cutGas && !NGear) return 0;
    return clamp01(pedalsSwapped() ? gasInput : brakeInput);
}

float KVT_CarControllerV3::effectiveBoost() const {
    return useNOS && NoS > 5 && effectiveGas() >= 0.5f ? boostInput : 0;
}

float KVT_CarControllerV3::effectiveSteer() const {
    // The sum is not clamped, so it can pass 1. With a factor of 0.5, steerInput 0.2 and
    // driftAngle 0.4 give 0.4.
    return steerInput + (applyCounterSteering ? driftAngle * counterSteeringFactor : 0);
}

void KVT_CarControllerV3::DetachTrailer() {
    if (attachedTrailer) attachedTrailer->node().send("DetachTrailer");
}

bool KVT_CarControllerV3::controlled() const {
    return canControl && (externalController || !decided(game()));
}

void KVT_CarControllerV3::onUpdate() {
    if (!externalController && controlled()) {
        readControls();
    } else if (!externalController) {
        // Steering is left as it was; the handbrake holds the car. Externally driven cars skip
        // both branches and keep the inputs written for them.
        gasInput = brakeInput = boostInput = 0;
        handbrakeInput = 1;
    }
    if (NGear && automaticGear()) brakeInput = 1;
    updateDamage();
    turnSteeringWheel();
    indicatorTimer += dt();
    // Gas fills this at the pedal's own rate, so half gas takes two seconds from 0 to 1. Below a
    // tenth it drains fully within a second.
    launched = clamp01(launched + (effectiveGas() >= 0.1f ? effectiveGas() : -1) * dt());
}

void KVT_CarControllerV3::takeSteeringWheel(Node& wheel) {
    SteeringWheel = wheel;
    // The new model's own rest pose must be stored, or the next turn would start from the old
    // wheel's.
    orgSteeringWheelRot_ = wheel.localRotation();
}

void KVT_CarControllerV3::turnSteeringWheel() {
    if (!SteeringWheel) return;
    Vec3 around;
    around[static_cast<int>(steeringWheelRotateAround)] = 1;
    // The model follows the front left wheel's actual angle: 20 degrees with a multiplier of 3
    // turns it by -60.
    const float angle = -FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
    SteeringWheel->setLocalRotation(orgSteeringWheelRot_ * angleAxis(angle, around));
}

void KVT_CarControllerV3::onPhysicsStep() {
    // Computer drivers, replays and the network write the inputs too.
    for (float* input : {&gasInput, &brakeInput, &steerInput, &handbrakeInput, &boostInput, &clutchInput})
        if (!std::isfinite(*input)) *input = 0;
    // This is a magnitude, so it is positive in reverse too; direction tells the two apart.
    speed = length(rigid->velocity()) * kmhPerMs;
    isSleeping = std::max({length(rigid->velocity()), length(rigid->angularVelocity()),
                           std::abs(effectiveSteer()), effectiveGas()}) < 0.01f;
    if (gears.empty()) log().warning("Gear can not be 0!");
    // Changing maxspeed or the threshold at run time also rebuilds the gears. This comes before
    // the clamp below, which needs at least one gear, as its upper bound would otherwise be -1.
    if (gears.empty() || orgMaxSpeed_ != maxspeed || orgGearShiftingThreshold_ != gearShiftingThreshold)
        buildGears();
    currentGear = std::clamp(currentGear, 0, static_cast<int>(gears.size()) - 1);
    // With a lock of 40 degrees narrowing to 3 at 200 km/h, 100 km/h gives 21.5.
    steerAngle = lerp(orgSteerAngle_, highspeedsteerAngle, inverseLerp(0, highspeedsteerAngleAtspeed, speed));

    runEngine();
    allowReverse();
    if (controlled()) {
        chooseDirection();
        chooseGear();
        workClutch();
    }
    // The gap between cutting and restoring gas stops it from flickering at the limit: with 7000
    // rpm it cuts at 7000 and returns below 6650. A cut already under way lasts until then even if
    // the limiter is switched off.
    cutGas = engineRPM >= maxEngineRPM * (cutGas ? 0.95f : 1) && (cutGas || useRevLimiter);
    runTurboAndNOS();
    useFuelAndHeat();
    applyAids();

    // Reading the marker through the world rounds it, and each new centre rebuilds the body.
    const Vec3 center = node().directionToLocal(COM->position() - node().position());
    if (const auto& known = rigid->centerOfMass; !known || distance(center, *known) > 0.005f)
        rigid->centerOfMass = center;
    // The push acts along the car's own down axis, and at 25 N for each km/h it reaches 2500 N at
    // 100 km/h.
    rigid->addRelativeForce(-axis::up * (speed * downForce));
}

}  // namespace vesk
