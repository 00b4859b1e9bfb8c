/*
 * Turns the requested ground speed into a hinge motor's target and keeps the visible wheel in step
 * with the physics body. Enabling derives force, radius and torque, detaches the pivot from the
 * suspension and subscribes follow() to an update signal. The speed setters only store
 * velocityMPS, and the next physics step passes a change on to the joint.
 */
#include "game/bikes/physics/wheel.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/bikes/physics/absorbers.h"
#include "game/bikes/physics/vector_operator.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk {
namespace {

constexpr float wattsPerHorsepower = 746;
constexpr float degreesPerRadian = 57.295776f;
// About 52 degrees a second; at or below it follow() leaves the picture unturned.
constexpr float slowestShownSpin = 0.9f;  // rad/s

}  // namespace

// The name and useBrake are not compared, so sets that differ only in these count as equal.
bool Wheel::Parameters::operator==(const Parameters& other) const {
    return deltaThickness == other.deltaThickness && deltaRadius == other.deltaRadius &&
           useMotor == other.useMotor && mass == other.mass && physicMaterial == other.physicMaterial;
}

void Wheel::onEnable() {
    vehicle = node().getInParents<Vehicle>();
    root = &vehicleRoot(node());
    wheelPivot = node().parent();
    if (!absorber) return setEnabled(false);
    // Power is force times speed, so the force is what the power yields at top speed. 10 hp is
    // 7460 W, and at 20 m/s that gives 373 N. Top speed and the body's scale are divisors below
    // and must not be 0.
    newtonMeterPerSecond = horsepower * wattsPerHorsepower;
    tractionForce = newtonMeterPerSecond / maxVelocityMPS;
    radius = 0.5f * body->node().scale().y;
    body->maxAngularVelocity = maxVelocityMPS / radius;
    // Needs both the radius and the traction force, so it comes after them.
    setMotor();
    if (!subscribed_) {
        // Once: the pivot leaves its suspension part below.
        const Ref<Absorber> part = wheelPivot ? wheelPivot->getInParents<Absorber>() : Ref<Absorber>();
        (part ? part->OnUpdade : vehicle->OnUpdade).connect(*this, [this] { follow(); });
        subscribed_ = true;
    }
    // The pivot's place is recorded against the suspension node before it moves under the root.
    // From then on follow() rebuilds its position from that record.
    if (connectedBody && wheelPivot) {
        localPosition = VectorOperator::getLocalPosition(*absorber, wheelPivot->position());
        wheelPivot->setParent(root);
    }
    Physics& physics = game().shared<Physics>();
    for (const Ref<Collider>& other : root->getAllInChildren<Collider>())
        if (other.get() != bodyCollider.get()) physics.ignoreCollision(*bodyCollider, *other);
}

void Wheel::onPhysicsStep() {
    // The motor is rewritten only for a new speed below the maximum. With a maximum of 20, a
    // request for 25 leaves the former target in force.
    if (velocityMPS != oldVelocityMPS && velocityMPS < maxVelocityMPS) {
        oldVelocityMPS = velocityMPS;
        setMotor();
    }
    // Expects a turnJoint wherever steering is set. The spring's target is the steering's rotation
    // with its sign turned.
    if (steering && steering->rotation != steeringOldRotation) {
        steeringOldRotation = steering->rotation;
        const Steering::Parameters& bar = steering->parameters;
        turnJoint->spring = {bar.torque, bar.damper, -steeringOldRotation};
    }
}

// The motor takes degrees a second and a torque: 10 m/s on a radius of 0.3 m is 33.3 rad/s, or
// about 1910 degrees a second.
void Wheel::setMotor() { joint->motor = {velocityMPS * degreesPerRadian / radius, tractionForce * radius}; }

// A wheel that is not driven gets its motor only for the length of the braking; a driven wheel's
// joint is left as it is.
void Wheel::StartBrake() {
    if (!parameters.useMotor) joint->useMotor = true;
}

void Wheel::EndBrake() {
    if (!parameters.useMotor) joint->useMotor = false;
}

void Wheel::Brake(float velocity) {
    if (parameters.useBrake) velocityMPS = velocity;
}

void Wheel::SetVelocityInMPS(float velocity) {
    if (parameters.useMotor) velocityMPS = velocity;
}

// Leaves velocityMPS alone, so the zero target stands until a physics step sees a new speed.
void Wheel::StopControl() { joint->motor = {0, tractionForce * radius}; }

void Wheel::UpdateSteeringParameters() {
    if (!turnJoint || !steering) return;
    const Steering::Parameters& bar = steering->parameters;
    // Aims at 0 until onPhysicsStep() next sees the steering's rotation change.
    turnJoint->spring = {bar.torque, bar.damper, 0};
    turnJoint->limits = {-bar.limit, bar.limit};
    turnJoint->useSpring = turnJoint->useLimits = true;
    if (turnBody) turnBody->mass = bar.mass;
}

void Wheel::follow() {
    if (!live() || !connectedBody || !wheelPivot) return;
    Node& pivot = *wheelPivot;
    pivot.setPosition(VectorOperator::getWordPosition(*absorber, localPosition));
    // Aiming comes before the spin, which is measured and applied about the pivot's right axis. At
    // 10 rad/s and a frame of 0.02 s the wheel turns 11.5 degrees.
    if (turnBody) aim(pivot);
    const float spin = dot(body->angularVelocity(), pivot.right());
    if (std::abs(spin) > slowestShownSpin)
        node().rotateAround(pivot.position(), pivot.right(), spin * degreesPerRadian * dt());
}

void Wheel::aim(Node& pivot) {
    if (lineralDamper && steering) {
        const Node& bar = steering->node();
        pivot.lookAt(pivot.position() + bar.up(), -bar.forward());
        return;
    }
    const Vec3 up = root->up();
    // Dropping the part along the root's up axis leaves only the heading of the knuckle. A knuckle
    // that points straight along that axis leaves almost nothing, which must not be normalized.
    const Vec3 along = projectOnPlane(turnBody->node().forward(), up);
    pivot.setRotation(lookRotation(length(along) < 0.00001f ? Vec3{} : normalized(along), up));
}

}  // namespace vesk
