/*
 * Turns the ground under a wheel and the state of its car into friction, torque and steering on a
 * WheelCollider. Each physics step finds the ground, eases the radius and the slip, sets the
 * friction curves, and then brakes, drives and steers, in that order. RealSize and carController
 * are set on creation and the rest relies on them, while the tyre bonus arrives a moment after the
 * start by a timer. The car is shared by its wheels: they read its inputs and stability flags and
 * write back whether traction control or ABS is acting. The visible model merely follows the hub.
 */
#include "game/vehicle/controller/car_wheel.h"

#include "engine/scene/game.h"
#include "game/common/car_identity.h"
#include "game/common/level_rules.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

constexpr float fittingDelay = 0.1f;  // seconds, in which the spawner tags the car
constexpr float dirtRunUp = 1;        // seconds of full grip on entering mud
constexpr float smallestRadius = 0.05f;

/// The lower bound is tested first, and may lie above the upper.
float bounded(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

// Looked up on first use and then kept, hence the mutable field. The result is dereferenced
// untested, so the wheel's node must carry a WheelCollider.
WheelCollider& KVT_WheelCollider::wheelCollider() const {
    if (!wheelCollider_) wheelCollider_ = node().get<WheelCollider>();
    return *wheelCollider_;
}

Vec2 KVT_WheelCollider::slip() const {
    const auto& hit = wheelCollider().groundHit();
    return hit ? Vec2{hit->forwardSlip, hit->sidewaysSlip} : Vec2{};
}

const KVT_GroundMaterials::GroundMaterialFrictions& KVT_WheelCollider::groundEntry() const {
    return game().shared<KVT_GroundMaterials>().frictions.at(groundIndex);
}

bool KVT_WheelCollider::isFront() const {
    return carController->FrontLeftWheelCollider.get() == this ||
           carController->FrontRightWheelCollider.get() == this;
}

bool KVT_WheelCollider::isRear() const {
    return carController->RearLeftWheelCollider.get() == this ||
           carController->RearRightWheelCollider.get() == this;
}

void KVT_WheelCollider::onCreate() {
    carController = node().getInParents<KVT_CarControllerV3>();
    // Must be taken before the first physics step, which starts to shrink the collider's radius on
    // soft ground.
    RealSize = wheelCollider().radius;
}

void KVT_WheelCollider::onStart() {
    KVT_Settings& settings = game().shared<KVT_Settings>();
    if (settings.useFixedWheelColliders) wheelCollider().mass = carController->rigid->mass / 10;
    applyBehavior();
    settings.OnBehaviorChanged.connect(*this, [this] { applyBehavior(); });
    after(fittingDelay, [this] { fitTyres(); });
    if (!wheelModel) return;
    Node& pivot = scene().create("Pivot_" + wheelModel->name(), wheelModel->parent());
    // The pivot stands where the model is but is turned like the car, so onUpdate can give it the
    // hub's rotation while the model keeps its own orientation inside.
    pivot.setPose(wheelModel->position(), carController->node().rotation());
    // From here on wheelModel names the pivot, and the exchange hands back the old model to be
    // hung under it.
    std::exchange(wheelModel, pivot)->setParent(pivot);
}

void KVT_WheelCollider::applyBehavior() {
    const BehaviorType* behavior = game().shared<KVT_Settings>().selectedBehavior();
    if (!behavior) return;
    // The whole curve is replaced, and grip() sets its stiffness again in the next physics step.
    // With no behavior selected, the collider keeps the curves it has.
    wheelCollider().forwardFriction = behavior->forwardFriction;
    wheelCollider().sidewaysFriction = behavior->sidewaysFriction;
}

// Adds to tyreUpgrade rather than setting it, so it must run once per wheel; a second run would
// count the bonuses twice. A root whose tag contains "Player" gets the grip of its car and its
// upgrades, and other cars get grip by the level's UrovenRacers.
void KVT_WheelCollider::fitTyres() {
    const KVT_Vehicles& cars = game().shared<KVT_Vehicles>();
    if (node().root().tag().find("Player") == std::string::npos) {
        if (const auto rules = scene().findTagged<LevelRules>("GameManager"))
            tyreUpgrade += rules->UrovenRacers * cars.opponentGrip;
    } else if (const auto identity = carController->node().get<CarIdentity>()) {
        const int car = identity->carNumber;
        // Cars and upgrade steps count from 1 and the tables from 0. Steps add up: with steps 1
        // and 3 stored, upgradeGrip[0] and upgradeGrip[2] are both added. A car number outside the
        // table gets no base grip.
        if (car >= 1 && car <= std::ssize(cars.baseGrip)) tyreUpgrade += cars.baseGrip[car - 1];
        for (int step = 1; step <= upgradeSteps; ++step)
            if (prefs().getFloat(pref::partUpgrade(CarPart::Tyres, car, step)) != 0)
                tyreUpgrade += cars.upgradeGrip.at(step - 1);
    }
}

void KVT_WheelCollider::onPhysicsStep() {
    WheelCollider& wheel = wheelCollider();
    const auto& hit = wheel.groundHit();
    groundIndex = hit && hit->collider
                      ? game().shared<KVT_GroundMaterials>().groundAt(*hit->collider, hit->point)
                      : ground::asphalt;
    // At scale 1, 870 rpm on a radius of 0.35 gives 870 * 0.35 / 2.9 = 105. The sign follows the
    // rpm, so a wheel rolling backward gives a negative speed.
    wheelRPMToSpeed = wheel.rpm() * wheel.radius / 2.9f * carController->node().scale().y;
    // Sinking is eased to avoid a jolt where the ground changes: with RealSize 0.3 and glubina 0.1
    // the radius drifts toward 0.2. The floor keeps very deep ground from making it zero or
    // negative.
    wheel.radius = lerp(wheel.radius, std::max(RealSize - groundEntry().glubina, smallestRadius), 2 * dt());
    totalSlip = lerp(totalSlip, (std::abs(slip().x) + std::abs(slip().y)) / 2, 5 * dt());
    grip();

    // Cleared first because drive() has several early returns, each of which would otherwise leave
    // the last step's torque pushing the car.
    wheel.motorTorque = 0;
    if (!carController->enabled()) return;
    // Also at rest, or a car set down on a slope would roll before its brakes bit.
    brake();
    if (carController->isSleeping) return;
    drive();
    if (isFront() || canSteer) steer();
}

void KVT_WheelCollider::grip() {
    WheelCollider& wheel = wheelCollider();
    const auto& entry = groundEntry();
    // Leaving the dirt sets the clock back to zero, so each new entry gets the run-up of full
    // forward grip again.
    timeInDirt_ = groundIndex == ground::dirt ? timeInDirt_ + dt() : 0;
    const bool enteringDirt = groundIndex == ground::dirt && timeInDirt_ <= dirtRunUp;
    const float handbrake = isRear() && carController->handbrakeInput > 0.75f ? 0.75f : 1;
    // The tyre bonus is added after the factors, so the handbrake does not reduce it: 1 * 0.75 * 1
    // + 0.2 = 0.95. A negative sum is cut to zero below.
    const float sideways =
        entry.sidewaysStiffness * handbrake * tractionHelpedSidewaysStiffness + tyreUpgrade;
    wheel.forwardFriction.stiffness = enteringDirt ? 1 : std::max(entry.forwardStiffness + tyreUpgrade, 0.f);
    wheel.sidewaysFriction.stiffness = std::max(sideways, 0.f) * sidewaysGrip;
    wheel.dampingRate = entry.damp;

    const BehaviorType* behavior = game().shared<KVT_Settings>().selectedBehavior();
    if (behavior && behavior->applyExternalWheelFrictions) fadeGripInSlide();
}

void KVT_WheelCollider::fadeGripInSlide() {
    const float sideways = carController->rigid->localVelocity().x;
    // A sideways speed of 2 and a forward slip of 0.4 give 0.4 + 0.08 = 0.48, hence a peak of 0.52
    // and a tail of 0.51. The square makes both directions of sliding count alike.
    const float slide = sideways * sideways / 10 + slip().x * slip().x / 2;
    const float peak = 1 - slide, tail = 0.75f - slide / 2;
    FrictionCurve &along = wheelCollider().forwardFriction, &across = wheelCollider().sidewaysFriction;
    along.extremumValue = bounded(peak, isFront() ? 0.1f : 1, maxForwardStiffness);
    // The tail is at most 0.75, so the rear's lower bound of 1.2 holds it at 1.2 whatever the
    // slide. Only the front wheels lose forward grip as the car drifts.
    along.asymptoteValue = bounded(tail, isFront() ? 0.1f : 1.2f, minForwardStiffness);
    across.extremumValue = bounded(peak, isFront() ? 0.5f : 0.45f, maxSidewaysStiffness);
    across.asymptoteValue = bounded(tail, isFront() ? 0.5f : 0.45f, minSidewaysStiffness);
}

// Shares are per wheel and are not divided among them: AWD gives each front and rear wheel the
// full engine torque. With BIASED at 60 a rear wheel gets 0.6 and a front one 0.4; with neither
// BIASED nor RWD the front gets 1 and the rear 0.
float KVT_WheelCollider::torqueShare() const {
    using WheelType = KVT_CarControllerV3::WheelType;
    const KVT_CarControllerV3& car = *carController;
    if (!isFront() && !isRear()) return car.applyEngineTorqueToExtraRearWheelColliders;
    if (car.wheelTypeChoise == WheelType::AWD) return 1;
    const float rear = car.wheelTypeChoise == WheelType::BIASED ? car.biasedWheelTorque / 100
                                                                : car.wheelTypeChoise == WheelType::RWD;
    return isRear() ? rear : 1 - rear;
}

void KVT_WheelCollider::drive() {
    KVT_CarControllerV3& car = *carController;
    float torque = car.engineTorque * torqueShare();
    // An undriven wheel leaves before touching TCSAct, which the car holds for its wheels
    // together.
    if (torque == 0) return;
    if (car.TCS) {
        const bool watching = std::abs(wheelCollider().rpm()) >= 100;
        const float cut = slip().x * torque * car.TCSStrength;
        car.TCSAct = watching && slip().x > groundEntry().slip;
        // Slip 0.5, torque 400 and strength 0.5 cut 100 and leave 300. While TCSAct is off, -cut
        // is above zero only for negative slip, as when the wheels spin in reverse, so torque is
        // trimmed then too. Below 100 rpm nothing is cut.
        if (watching) torque -= bounded(car.TCSAct ? cut : -cut, 0, car.engineTorque);
    }
    if (car.speed > car.maxspeed || !car.engineRunning) return;
    // In reverse both the speed and the direction are negative, so the curve is still read at a
    // positive speed.
    const float ratio = car.gears.at(car.currentGear).torqueCurve.evaluate(wheelRPMToSpeed * car.direction);
    wheelCollider().motorTorque = torque * (1 - car.clutchInput) * car.effectiveGas() *
                                  (1 + car.effectiveBoost()) * ratio * car.direction * car.finalRatio;
}

void KVT_WheelCollider::steer() {
    const KVT_CarControllerV3& car = *carController;
    // The multiplier is applied after the clamp, so it can take a wheel beyond the car's
    // steerAngle, and a negative one turns it the opposite way.
    const float target = car.steerAngle * std::clamp(car.effectiveSteer(), -1.f, 1.f) * steeringMultiplier;
    wheelCollider().steerAngle = lerp(wheelCollider().steerAngle, target, car.steeringSensitivity * dt());
}

/// As a share of the car's brake torque.
float KVT_WheelCollider::wantedBrake() const {
    const KVT_CarControllerV3& car = *carController;
    // Past half, the handbrake replaces the pedal: front wheels roll free and the others brake by
    // its value.
    if (car.handbrakeInput > 0.5f) return isFront() ? 0 : car.handbrakeInput;
    // The front does most of the work: a full pedal asks 1 of a front wheel and 0.2 of the others.
    const float pedal = car.effectiveBrake() / (isFront() ? 1 : 5);
    if (!car.ESP || !(isFront() ? car.underSteering : isRear() && car.overSteering)) return pedal;
    const bool left = car.FrontLeftWheelCollider.get() == this || car.RearLeftWheelCollider.get() == this;
    // The sign picks one side of the axle. With underSteering, rearSlip 0.4 and strength 0.5, the
    // front right wheel gets 0.2 and the front left -0.2, which the maximum below discards in
    // favour of the pedal.
    const float slide = (isFront() ? car.rearSlip : car.frontSlip) * (left ? -1 : 1);
    // The stability aid adds to the driver's braking, and never takes it away.
    return std::max(pedal, car.ESPStrength * slide);
}

void KVT_WheelCollider::brake() {
    KVT_CarControllerV3& car = *carController;
    float torque = car.brakeTorque * wantedBrake();
    if (car.ABS && car.handbrakeInput <= 0.1f) {
        // Any torque of 1 or more clamps to 1, so in practice the slip alone is compared with the
        // threshold. The torque is worked out anew each step, so the brake returns once the slip
        // falls. A pulled handbrake skips this and may lock the wheels.
        car.ABSAct = std::abs(slip().x) * clamp01(torque) >= car.ABSThreshold;
        if (car.ABSAct) torque = 0;
    }
    wheelCollider().brakeTorque = torque;
}

void KVT_WheelCollider::onUpdate() {
    if (!wheelModel || !carController->enabled()) return;
    // The sign of the wheel's side mirrors the camber, so left and right lean oppositely.
    const Quat tilt = angleAxis(camber * sign(node().localPosition().x), node().forward());
    wheelModel->setPose(wheelCollider().hubPosition(), tilt * wheelCollider().hubRotation());
}

}  // namespace vesk
