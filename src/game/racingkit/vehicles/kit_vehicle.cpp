/*
 * Runs the drive that the kit's vehicles share. A derived class calls setUp once from its onStart,
 * which fills the wheels, the gear table and the sounds that the updates rely on. Each frame
 * shifts gears, poses the wheels and measures currentSpeed; each physics step turns the inputs
 * into torques and forces and then holds the speed to speedLimit. Several values cross from one
 * step to the next, such as reversing, speedLimit and the topSpeed that nitro raises.
 */
#include "game/racingkit/vehicles/kit_vehicle.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/vehicles/any_vehicle.h"
#include "game/racingkit/vehicles/wheels.h"

namespace vesk::NOVK {
namespace {

constexpr float coastingDrag = 250;     // N
constexpr float slipstreamFrom = 40;    // in the vehicle's unit
constexpr float lastGearHeadroom = 60;  // likewise

std::vector<Ref<ParticleSystem>> flamesOf(const Ref<Node>& group) {
    return group ? group->getAllInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
}

}  // namespace

void KitVehicle::setUp(std::vector<Wheel> wheels, const Build& build) {
    build_ = build;
    rigid_ = node().get<RigidBody>();
    rigid_->centerOfMass = centerOfMass;
    rigid_->drag = 0.01f;
    rigid_->angularDrag = 0;
    wheels_ = std::move(wheels);
    for (Wheel& wheel : wheels_) {
        wheel.tyre = wheel.collider->node().get<Wheels>();
        wheel.tyre->SetupWheelCollider(build.wheelMass, build.spring, build.damper);
    }
    SetupGears();
    SetupAudio();

    // Nitro rewrites topSpeed on each step, so the tuned value is kept apart for it to start from.
    topspeedCache_ = speedLimit = topSpeed;
    if (brakelightGroup) brakelightGroup->setActive(false);
    // The group stays active with its flames not emitting, and Nitro then emits their particles
    // one by one.
    if (nitroGroup) nitroGroup->setActive(true);
    for (const auto& flame : flamesOf(nitroGroup)) flame->emitting = false;
    // In a race the vehicle starts out held by its brakes, until something sets controllable
    // again.
    if (scene().find<RaceRules>()) controllable = false;
}

void KitVehicle::SetupGears() {
    // With fewer than two entries there would be no valid gear for ShiftGears to clamp to.
    numberOfGears = std::max(numberOfGears, 2);
    gearSpeeds_.clear();
    // Entry n is the speed at which gear n gives way to the next. A top speed of 150 and 6 gears
    // give 0, 25, 50, 75, 100 and, in place of 125, 210: five gears to drive in, the last never
    // outrun.
    for (int gear = 0; gear < numberOfGears; ++gear)
        gearSpeeds_.push_back(topSpeed * static_cast<float>(gear) / static_cast<float>(numberOfGears));
    gearSpeeds_.back() = topSpeed + lastGearHeadroom;
    currentGear = 1;
}

void KitVehicle::onUpdate() {
    ShiftGears();
    EngineSound();
    for (const Wheel& wheel : wheels_)
        wheel.model->setPose(wheel.collider->hubPosition(), wheel.collider->hubRotation());
    WheelSpin();
    // Measured last, so the shifting and the engine sound above work with the previous frame's
    // speed.
    currentSpeed = std::nearbyint(length(rigid_->velocity()) * perMs());
}

void KitVehicle::ShiftGears() {
    const int top = static_cast<int>(gearSpeeds_.size()) - 1;
    currentGear = std::clamp(currentGear, 1, top);
    // At 25 in gear 1 of the example in SetupGears this shifts to 2. The check below then compares
    // with the same 25, so the gear does not drop straight back. Gear 1 compares with 0 and so
    // never shifts down.
    if (currentGear < top && currentSpeed >= gearSpeeds_[currentGear] &&
        wheels_[build_.gearWheel].collider->rpm() > 0)
        ++currentGear;
    if (currentSpeed < gearSpeeds_[currentGear - 1]) --currentGear;
}

void KitVehicle::WheelSpin() {
    for (const Wheel& wheel : wheels_) {
        const Vec2 slip = wheel.tyre->slip();
        // Written afresh each frame, so a tyre stops smoking as soon as both slips are under their
        // limits.
        wheel.tyre->shouldEmit = slip.x >= forwardSlipLimit || slip.y >= sidewaySlipLimit;
    }
}

void KitVehicle::onPhysicsStep() {
    if (controllable) Drive();
    // Nothing else would keep it on a sloping grid.
    if (!controllable)
        for (const Wheel& wheel : wheels_) wheel.collider->brakeTorque = brakeTorque;
    // Comes after Drive, which sets both the limit and the motor torque that this may cancel.
    SpeedLimiter();
    rigid_->addRelativeForce(-axis::up * (downforce * length(rigid_->velocity())));
}

void KitVehicle::setMotorTorque(float torque) {
    for (const Wheel& wheel : wheels_)
        if (wheel.driven) wheel.collider->motorTorque = torque;
}

void KitVehicle::Drive() {
    // Reversing is the brake pedal driving the wheels backwards: fully pressed, with a torque of
    // 800, it gives -800. The torque goes in before Brake, which clears it again when braking.
    if (currentSpeed <= speedLimit) setMotorTorque((reversing ? -brakeInput : motorInput) * engineTorque);
    Brake();
    SteerHelper();
    // With a 30 degree lock and halfLockAt 2, the share at top speed is 1/2, so 22.5 degrees are
    // left.
    const float lock = lerp(maxSteerAngle, maxSteerAngle / 2, currentSpeed / (build_.halfLockAt * topSpeed));
    for (const Wheel& wheel : wheels_) {
        if (wheel.driven) wheel.collider->sidewaysFriction.stiffness = 1 + traction;
        if (wheel.steered)
            wheel.collider->steerAngle = std::clamp(lock * steerInput, -maxSteerAngle, maxSteerAngle);
    }

    // The small margin lets a vehicle at rest count as ready to reverse. The result is used from
    // the next step on, except for the limit set just below.
    reversing = brakeInput > 0 && rigid_->localVelocity().z <= 0.01f;
    speedLimit = reversing ? build_.reverseSpeed : topSpeed;
    if (currentSpeed < speedLimit && motorInput > 0) rigid_->addRelativeForce(axis::forward * boost);
    if (enableSlipstream) Slipstream();
    if (enableNitro) Nitro();
}

void KitVehicle::Brake() {
    // A pulled handbrake takes over from the foot brake, and a reversing vehicle uses the pedal as
    // its throttle.
    const bool braking = !reversing && brakeInput > 0 && handbrake() < 0.1f;
    // Zero is written too, or the wheels would stay braked after the pedal or the hold at the
    // start is released.
    for (const Wheel& wheel : wheels_)
        wheel.collider->brakeTorque = braking && wheel.driven ? brakeInput * brakeTorque : 0;
    if (braking) {
        rigid_->addRelativeForce(-axis::forward * brakeForce);
        setMotorTorque(0);
    }
    // Pushes against the direction of travel, and only above 1 m/s, so that it does not rock a
    // vehicle at rest back and forth.
    if (motorInput == 0 && brakeInput == 0 && length(rigid_->velocity()) > 1)
        rigid_->addRelativeForce(axis::forward *
                                 (rigid_->localVelocity().z < 0.01f ? coastingDrag : -coastingDrag));
    if (const bool lit = brakeInput > 0.3f; brakelightGroup && brakelightGroup->activeSelf() != lit)
        brakelightGroup->setActive(lit);
}

void KitVehicle::SteerHelper() {
    if (!std::ranges::all_of(wheels_, [](const Wheel& wheel) { return wheel.collider->isGrounded(); }))
        return;
    // The old heading stays as it was while a wheel is off the ground, so the first turn after
    // landing can be large.
    const float heading = node().eulerAngles().y, turned = heading - std::exchange(currentRotation_, heading);
    // Skips such jumps, and the wrap from 359 to 1 degree, which reads as -358. A turn of 2
    // degrees with a steerHelper of 0.8 and a share of 0.5 swings the velocity by 0.8 degrees.
    if (std::abs(turned) < 10)
        rigid_->setVelocity(angleAxis(turned * steerHelper * build_.helperShare, axis::up) *
                            rigid_->velocity());
}

void KitVehicle::SpeedLimiter() {
    if (currentSpeed <= speedLimit) return;
    // The limit is in the vehicle's unit and the velocity in m/s: 150 mph is 150 / 2.237, about 67
    // m/s. The direction is kept.
    rigid_->setVelocity(clampLength(rigid_->velocity(), speedLimit / perMs()));
    setMotorTorque(0);
}

void KitVehicle::Slipstream() {
    if (currentSpeed <= slipstreamFrom || motorInput <= 0) return;
    const Vec3 origin = node().position() + axis::up * slipstreamRayHeight;
    const auto hit =
        game().shared<Physics>().raycast(origin, node().forward(), slipstreamRayLength, {.ignore = &node()});
    if (hit && solidVehicle(*hit->collider)) rigid_->addAcceleration(node().forward() * slipstreamStrength);
}

void KitVehicle::Nitro() {
    const bool burning = usingNitro && nitroCapacity > 0 && motorInput > 0;
    topSpeed = topspeedCache_ + (burning ? nitroAddedSpeed : 0);
    // Refills only while the button is up, so holding it on an empty tank gains nothing. At the
    // default rates a full tank burns for 4 seconds and takes 10 to refill.
    if (!usingNitro) nitroCapacity = moveTowards(nitroCapacity, 1, nitroRegenerationRate * dt());
    // Called before the early return, so that the sound can also fade out.
    soundNitro(burning);
    if (!burning) return;
    nitroCapacity = moveTowards(nitroCapacity, 0, nitroDepletionRate * dt());
    rigid_->addAcceleration(node().forward() * nitroStrength);
    for (const auto& flame : flamesOf(nitroGroup)) flame->emit(1);
}

}  // namespace vesk::NOVK
