/*
 * Leans the rider with the vehicle and, for a `QuadDriver`, adds torque and braking to the chassis
 * in each physics step. Both act only while the vehicle's controller is enabled, so a crash, which
 * disables it, stops them too. `onCreate` gathers the parts and puts the ragdoll to rest until
 * `ActivatePhysics` wakes it.
 */
#include "game/bikes/physics/driver.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/bikes/physics/crash.h"
#include "game/bikes/physics/driver_physics.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk::Korvane {
namespace {

constexpr float slowest = 2.5f;  // m/s, below which neither lean nor assists act
constexpr float sliding = 0.2f;  // of the heading along the motion, below which it slides
constexpr float loopingOver = 0.7f;

bool slides(const RigidBody& chassis) {
    const Vec3 velocity = chassis.velocity();
    // The speed is tested first, so a velocity of zero is never normalized. A value below 0.2
    // means a heading more than about 78 degrees off the motion, which includes rolling backwards.
    return length(velocity) > slowest && dot(normalized(velocity), chassis.node().forward()) < sliding;
}

}  // namespace

void Driver::onCreate() {
    animator = node().get<Animator>();
    vehicle = vehicleRoot(node()).get<Vehicle>();
    steering = vehicle ? vehicle->node().getInChildren<Steering>() : Ref<Steering>();
    // Also taken when there is no vehicle; the physics steps use `vehicle` without a check and
    // rely on this.
    if (!steering) return setEnabled(false);
    vehicleController = node().getInParents<VehicleUserController>();
    ignoreOwnVehicle();
    driverPhysics->OnAwake();
    driverPhysics->SetActive(false);
    driverIK = vehicle->node().find("DriverIK");
    driver = vehicle->node().find("Driver");
}

void Driver::ignoreOwnVehicle() {
    if (!driverPhysics || !vehicle) return;
    Physics& physics = game().shared<Physics>();
    const Ref<CrashChecker> checker = vehicle->node().getInChildren<CrashChecker>();
    // Only the body collider and the crash collider are paired off; nothing is set here for the
    // vehicle's other colliders.
    for (const Ref<Collider>& limb : driverPhysics->node().getAllInChildren<Collider>()) {
        if (vehicle->bodyCollider) physics.ignoreCollision(*limb, *vehicle->bodyCollider);
        if (checker && checker->checker) physics.ignoreCollision(*limb, *checker->checker);
    }
}

void Driver::ActivatePhysics() { driverPhysics->SetActive(true); }

bool Driver::controlled() const { return vehicleController && vehicleController->enabled(); }

void Driver::onPhysicsStep() { lean(); }

void Driver::lean() {
    const RigidBody& chassis = *vehicle->body;
    if (!controlled() || dot(chassis.node().up(), axis::up) < 0.2f || slides(chassis)) return;
    // The chassis's own roll sets the lean. With a direction of 1, a right axis rising by 0.05
    // asks for -4.5 degrees, and one rising by 0.1 asks for -9, which the default limit cuts to
    // -5.
    const float wanted = std::clamp(angleOfRollDirection * -90 * dot(chassis.node().right(), axis::up),
                                    -deltaAngleOfRoll, deltaAngleOfRoll);
    // Closes part of the gap in each step, 6% at a step of 0.02 s; the clamp keeps a long step
    // from overshooting.
    angleOfRoll += (wanted - angleOfRoll) * clamp01(3 * dt());
    node().setLocalEulerAngles({0, 0, angleOfRoll});
}

void QuadDriver::onStart() {
    // The type stays until the next signal, and is empty before the first, when neither the
    // wheelie nor the stoppie torque applies.
    if (vehicleController)
        vehicleController->OnInput.connect(*this, [this](VehiclesInputType type) { inputType = type; });
}

void QuadDriver::onPhysicsStep() {
    lean();
    if (controlled()) assist();
}

void QuadDriver::assist() {
    RigidBody& chassis = *vehicle->body;
    // A slide gets the rear brake alone; no pitch torque is added in that step.
    if (slides(chassis)) return vehicle->BackBrake(1);
    if (length(chassis.velocity()) < slowest) return;
    // Scaling by mass gives light and heavy vehicles the same response, and scaling by `upright`
    // fades the torque as the chassis tips.
    const float mass = chassis.mass, upright = dot(chassis.node().up(), axis::up);
    // About the chassis's right axis; above 0 the nose dips.
    float pitch = 0;
    if (inputType == VehiclesInputType::FrontBrake) pitch += mass * frontBrakeFactor * upright;
    if (inputType == VehiclesInputType::ForceAccelerate) pitch -= mass * forceAccelerateFactor * upright;
    const float noseUp = dot(chassis.node().forward(), axis::up);
    // Beyond 0.7, a nose about 44 degrees up, the counter torque outweighs the wheelie: with a
    // mass of 200, a factor of 10 and `upright` at 0.7, -1400 becomes +2800 and the nose comes
    // down.
    if (noseUp > loopingOver)
        pitch += 3 * mass * forceAccelerateFactor * upright;
    else if (noseUp < -loopingOver)
        pitch -= 3 * mass * forceAccelerateFactor * upright;
    if (pitch != 0) chassis.addRelativeTorque(axis::right * pitch);
}

}  // namespace vesk::Korvane
