/*
 * Drives a jointed vehicle through one wanted speed, velocityMPS. The rider's commands change it
 * and pass it to wheels chosen by axle and by their motor and brake flags, while the chassis's
 * real velocity is read only for grip and damping. onCreate hands the stored parameters to the
 * handlebar and wheels, and onEnable looks up the controller without which the physics step does
 * nothing. Parts and their parameter records are matched by index throughout.
 */
#include "game/bikes/physics/vehicle.h"

#include "game/bikes/physics/user_controller.h"

namespace vesk {
namespace {

constexpr float largestSpin = 50;  // rad/s, of every body of the vehicle
constexpr float slowest = 2.5f;    // m/s, below which the tyres alone hold it sideways
constexpr float fastestTurn = 50;  // rad/s that the damping counts

/// Moves a speed that share of the way to a stop.
float eased(float velocity, float share) { return velocity + (0 - velocity) * clamp01(share); }

}  // namespace

void Vehicle::onCreate() {
    // What the setting-up tools would have stored: the data holds each figure once.
    SetSteering();
    SetWheels();
    // Runs after both calls above, so the handlebar's and the wheels' own figures are already in
    // place.
    for (const Ref<Wheel>& wheel : wheels) wheel->UpdateSteeringParameters();
    initialized = true;
}

void Vehicle::onEnable() {
    for (const Ref<RigidBody>& each : node().getAllInChildren<RigidBody>())
        each->maxAngularVelocity = largestSpin;
    // A vehicle switched on again starts from rest instead of resuming its old drive speed.
    velocityMPS = 0;
    if (centerOfMass) body->centerOfMass = centerOfMass->localPosition();
    vehicleController = node().get<VehicleUserController>();
    enableParts(true);
}

void Vehicle::onDisable() { enableParts(false); }

void Vehicle::enableParts(bool enable) {
    for (const Ref<Steering>& each : node().getAllInChildren<Steering>()) each->setEnabled(enable);
    for (const Ref<Absorber>& each : node().getAllInChildren<Absorber>()) each->setEnabled(enable);
    for (const Ref<Wheel>& each : node().getAllInChildren<Wheel>()) each->setEnabled(enable);
}

void Vehicle::onPhysicsStep() {
    // Without an enabled controller there is neither sideways grip nor damping, which is also the
    // state StopControl leaves behind.
    if (!vehicleController || !vehicleController->enabled()) return;
    const float mass = body->mass;
    grip();
    const Vec3 spin = body->angularVelocity();
    const Quat turn = body->rotation();
    // The clamp caps the damping torque at 50 times the mass, however fast the body spins.
    const float roll = std::clamp(dot(spin, turn * axis::forward), -fastestTurn, fastestTurn);
    body->addRelativeTorque(axis::forward * (-mass * roll));
    // At a turn of 0.5 half the yaw damping remains. This relies on turn staying within -1 and 1;
    // beyond that the sign would flip and feed the spin.
    const float yaw = std::clamp(dot(spin, turn * axis::up), -fastestTurn, fastestTurn);
    // Less as the rider steers harder, so that a full turn is not damped at all.
    body->addRelativeTorque(axis::up * (-mass * yaw * (1 - std::abs(vehicleController->turn))));
}

void Vehicle::grip() {
    const Vec3 velocity = body->velocity();
    if (length(velocity) <= slowest) return;
    const Vec3 right = body->rotation() * axis::right;
    const float sideways =
        dot(right, right) < std::numeric_limits<float>::epsilon() ? 0 : dot(velocity, right);
    // The force grows with the slip: a mass of 100 sliding right at 3 m/s is pushed left with 300.
    body->addRelativeForce(axis::right * (-body->mass * sideways));
}

void Vehicle::clampVelocity() {
    velocityMPS = std::clamp(velocityMPS, -parameters.maxVelocityMPS, parameters.maxVelocityMPS);
}

// Wheels without a motor keep the speed they were last given.
void Vehicle::driveWheels(float velocity) {
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->parameters.useMotor) wheel->velocityMPS = velocity;
}

// With an acceleration of 5 and a 0.02 s step, full input adds 0.1 m/s when moving forwards or
// standing still, but 1 m/s when rolling backwards.
void Vehicle::Accelerate(float unitSpeed) {
    const float input = std::clamp(unitSpeed, -1.f, 1.f);
    // Against the motion it acts ten times as fast.
    velocityMPS += (input * velocityMPS < 0 ? 10 * input : input) * parameters.acceleration * dt();
    clampVelocity();
    driveWheels(velocityMPS);
}

void Vehicle::ForceAccelerate(float force) {
    velocityMPS += parameters.acceleration * force * dt();
    // Needed above all here: a force of 100 with an acceleration of 5 adds 10 m/s in a single 0.02
    // s step.
    clampVelocity();
    driveWheels(velocityMPS);
}

void Vehicle::SlowDown() {
    // A 0.02 s step takes off one percent, so the vehicle coasts down gradually.
    velocityMPS = eased(velocityMPS, dt() * 0.5f);
    driveWheels(velocityMPS);
}

void Vehicle::brakeAxle(float value01) {
    // Half braking at 10 m/s aims for 5 and covers a tenth of the way in 0.02 s, giving 9.5. The
    // aim is taken afresh from the lower speed each step, so light braking also keeps slowing the
    // vehicle.
    velocityMPS += (velocityMPS * clamp01(1 - value01) - velocityMPS) * clamp01(dt() * 5);
}

void Vehicle::easeHeldSpeed() { brakeVelocityMPS = eased(brakeVelocityMPS, dt() * 0.5f); }

// The two axles brake differently: the front's lets the rear be driven at a fading speed.
void Vehicle::FrontBrake(float value01) {
    brakeAxle(value01);
    for (const Ref<Wheel>& wheel : wheels) {
        if (wheel->front()) {
            if (wheel->parameters.useBrake) wheel->velocityMPS = velocityMPS;
            continue;
        }
        easeHeldSpeed();
        // The held speed fades more slowly than the braked one. After one 0.02 s step of full
        // braking from 10 m/s, the front is at 9 and a single rear wheel at 9.9.
        if (wheel->parameters.useMotor) wheel->velocityMPS = brakeVelocityMPS;
    }
}

void Vehicle::BackBrake(float value01) {
    brakeAxle(value01);
    for (const Ref<Wheel>& wheel : wheels) {
        if (wheel->front()) {
            easeHeldSpeed();
            // A driven front wheel follows the braked speed, not the held one.
            if (wheel->parameters.useMotor) wheel->velocityMPS = velocityMPS;
            continue;
        }
        if (wheel->parameters.useBrake) wheel->velocityMPS = velocityMPS;
    }
}

void Vehicle::StartBrake(bool isFront) {
    // Must be taken before braking lowers velocityMPS. Both axles share this value, so starting
    // the second brake sets it anew.
    brakeVelocityMPS = velocityMPS;
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->front() == isFront) wheel->StartBrake();
}

void Vehicle::EndBrake(bool isFront) {
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->front() == isFront) wheel->EndBrake();
}

// Searches the tree, so it also reaches wheels missing from the list. The controller stays on and
// can set a new speed at its next step; StopControl switches it off as well.
void Vehicle::ForceStopControl() {
    velocityMPS = 0;
    for (const Ref<Wheel>& wheel : node().getAllInChildren<Wheel>()) wheel->StopControl();
}

void Vehicle::StopControl() {
    ForceStopControl();
    if (const auto controller = node().get<VehicleUserController>()) controller->setEnabled(false);
}

void Vehicle::SetSteering() {
    if (!steering) return;
    if (!(steering->parameters == steeringParameter)) steering->parameters = steeringParameter;
    // The name travels the other way, from the node into the stored record.
    if (steeringParameter.name != steering->node().name()) steeringParameter.name = steering->node().name();
}

void Vehicle::SetWheels() {
    int driven = 0;
    // Stops at the shorter list; a wheel without a record keeps its parameters and is not counted
    // as driven.
    for (std::size_t i = 0; i < wheels.size() && i < wheelsParameters.size(); ++i) {
        Wheel& wheel = *wheels[i];
        wheel.parameters = wheelsParameters[i];
        if (wheelsParameters[i].name != wheel.node().name()) wheelsParameters[i].name = wheel.node().name();
        if (wheel.parameters.useMotor) ++driven;
    }
    // The engine's power and top speed are handed out only when the vehicle's own parameters have
    // changed since the last time.
    if (parameters == oldParameters) return;
    oldParameters = parameters;
    for (const Ref<Wheel>& wheel : wheels) {
        // With two driven wheels, 60 horsepower becomes 30 each. The minimum of one avoids
        // dividing by zero when none is driven.
        wheel->horsepower = parameters.horsepower / static_cast<float>(std::max(driven, 1));
        wheel->maxVelocityMPS = parameters.maxVelocityMPS;
    }
}

void QuadBike::SetAngularAbsorbers() {
    // Both lists are rebuilt from the parts in the tree, so values edited only in the records are
    // lost. UpdateAngularAbsorbers copies the other way.
    angularAbsorbers.clear();
    angularAbsorbersParameters.clear();
    node().visit([&](Node& each) {
        // A node named "AngularAbsorberLeft" is taken and given the component if it lacks one,
        // while "AngularAbsorberJoint" is passed over.
        if (each.name().find("AngularAbsorber") == std::string::npos ||
            each.name().find("Joint") != std::string::npos)
            return;
        AngularAbsorber& part = each.getOrAdd<AngularAbsorber>();
        angularAbsorbers.emplace_back(&part);
        angularAbsorbersParameters.push_back(part.parameters);
    });
}

void QuadBike::UpdateAngularAbsorbers() {
    for (std::size_t i = 0; i < angularAbsorbers.size() && i < angularAbsorbersParameters.size(); ++i) {
        AngularAbsorber& part = *angularAbsorbers[i];
        part.parameters = angularAbsorbersParameters[i];
        if (part.node().name() != angularAbsorbersParameters[i].name)
            angularAbsorbersParameters[i].name = part.node().name();
    }
}

Node& vehicleRoot(Node& node) {
    const Ref<Vehicle> vehicle = node.getInParents<Vehicle>();
    return vehicle ? vehicle->node() : node.root();
}

}  // namespace vesk
