/*
 * Drives a car by writing the same inputs a player would. Each physics step picks a destination
 * from the waypoints or the chased target, turns the navigator's direction into steering, gas and
 * brake, casts the obstacle rays, and hands the result to the car. Target detection runs apart
 * from this in onUpdate and leaves its choice in targetChase. The class's own input fields hold
 * what the driver wants; feedCar alone translates them for the direction of travel.
 */
#include "game/vehicle/driver/computer_driver.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/car_wheel.h"

namespace vesk {
namespace {

constexpr float rayHeight = 0.9f;    // m; the car's origin lies on the ground
constexpr float turningRate = 2.5f;  // a second: a pursuer is swung toward its target, beside its steering
constexpr float stuckSeconds = 2, backingSeconds = 2;

}  // namespace

void KVT_AICarController::onCreate() { carController = node().get<KVT_CarControllerV3>(); }

void KVT_AICarController::onEnable() { game().shared<CarEvents>().OnKVTAISpawned(*carController); }

void KVT_AICarController::onDestroy() {
    if (carController) game().shared<CarEvents>().OnKVTAIDestroyed(*carController);
}

void KVT_AICarController::onStart() {
    KVT_CarControllerV3& car = *carController;
    car.COM->setLocalPosition(car.COM->localPosition() - axis::up * 0.3f);
    car.externalController = true;
    car.semiAutomaticGear = false;  // it reverses with the brake
    if (!waypointsContainer) waypointsContainer = scene().find<KVT_AIWaypointsContainer>();
    navigator_ = scene().create("Navigator", node()).add<NavAgent>();
    // Puts the navigator level with the front wheels, so both the path and the obstacle rays begin
    // at the nose and not at the car's origin.
    navigator_->node().setLocalPosition({0, 0, car.FrontLeftWheelCollider->node().localPosition().z});
}

void KVT_AICarController::Stop() {
    steerInput = gasInput = 0;
    brakeInput = 1;
}

// Targets are found by distance: a trigger of that size would set off every other trigger of the level.
void KVT_AICarController::onUpdate() {
    // Waypoint driving needs no targets, so the tag search is skipped for it.
    if (!carController->canControl || _AIType != AIType::ChaseTarget) return;
    const auto gap = [&](const Ref<Node>& car) { return distance(car->position(), node().position()); };
    for (const Ref<Node>& car : scene().findAllTagged(targetTag))
        if (car.get() != &node() && car->get<KVT_CarControllerV3>() && gap(car) <= detectorRadius &&
            std::ranges::count(targetsInZone_, car) == 0)
            targetsInZone_.push_back(car);
    // A target enters within detectorRadius but leaves only beyond 1.25 times that, 100 m and 125
    // m by default, so a car hovering at the edge does not flicker in and out.
    std::erase_if(targetsInZone_, [&](const Ref<Node>& car) {
        // The null test comes first because gap dereferences the node.
        return !car || !car->active() || gap(car) > 1.25f * detectorRadius;
    });
    // The nearest one wins and may change from frame to frame. Null makes chase return false, and
    // the car then brakes.
    targetChase = targetsInZone_.empty() ? nullptr : std::ranges::min(targetsInZone_, {}, gap);
}

void KVT_AICarController::onPhysicsStep() {
    if (!carController->canControl) {
        carController->gasInput = 0;
        carController->handbrakeInput = 1;
        return;
    }
    const bool going = _AIType == AIType::ChaseTarget ? chase() : followWaypoints();
    going ? chooseInputs() : Stop();
    // Cast after the inputs are chosen, so chooseInputs steers by the rays of the step before.
    castRays();
    feedCar();
    // Skipped while stopping on purpose, or a car waiting for a target would count as stuck and
    // start to reverse.
    if (going) backOutWhenStuck();
}

bool KVT_AICarController::followWaypoints() {
    if (!waypointsContainer || waypointsContainer->waypoints.empty()) {
        // The flag is set by the first failure, so the error is logged once and not at every step.
        if (!std::exchange(complained_, true))
            log().error("{}", waypointsContainer ? "Waypoints Container Doesn't Have Any Waypoints!"
                                                 : "Waypoints Container Couldn't Found!");
        return false;
    }
    const auto& waypoints = waypointsContainer->waypoints;
    // The index can come from data, or the list may have shrunk, so it is checked before use.
    if (currentWaypoint < 0 || currentWaypoint >= std::ssize(waypoints)) currentWaypoint = 0;
    navigator_->destination = waypoints[currentWaypoint]->position();
    angle_ = 0;
    // Distance is taken flat, so a waypoint placed above or below the road can still be reached.
    // After a pass the destination stays the old one until the next step reads the new index.
    if (length(flat(navigator_->destination - node().position())) >= nextWaypointPassRadius) return true;
    ++totalWaypointPassed;
    if (++currentWaypoint == std::ssize(waypoints)) {
        currentWaypoint = 0;
        ++lap;
    }
    return true;
}

bool KVT_AICarController::chase() {
    if (!targetChase) return false;
    const RigidBody& body = *carController->rigid;
    navigator_->destination = targetChase->position();
    const Vec3 targetPoint = targetChase->position() - body.position();
    // Closes a share of the remaining angle per step: at a step of 0.02 s that is 0.05, or 4.5
    // degrees of 90. A kinematic body is left alone.
    if (!body.isKinematic)
        node().setRotation(slerp(body.rotation(), lookRotation(targetPoint), turningRate * dt()));
    angle_ = angleBetween(targetPoint, node().forward());
    return true;
}

void KVT_AICarController::chooseInputs() {
    const KVT_CarControllerV3& car = *carController;
    const Vec3 way = node().directionToLocal(navigator_->desiredDirection());
    // A place straight behind lies to neither side, and still needs full lock.
    const float navInput = way.z < 0 ? sign(way.x) : std::clamp(way.x * 1.5f, -1.f, 1.f);
    // Beyond half lock the rays take over entirely, since the path's pull could otherwise cancel
    // the swerve.
    const bool ignoreWaypointNow = std::abs(rayInput) > 0.5f;
    // In reverse the sign flips, because backing with the same lock would swing the nose the other
    // way.
    steerInput = std::clamp((ignoreWaypointNow ? 0 : navInput) + rayInput, -1.f, 1.f) * car.direction;
    if (inBrakeZone) {
        // With a target of 50, a speed of 40 gives gas 0.2 and no brake, and 75 gives no gas and
        // brake 0.5. The floor of 0.01 prevents a division by zero.
        const float share = car.speed / std::max(maximumSpeedInBrakeZone, 0.01f);
        gasInput = 1 - clamp01(share);
        brakeInput = clamp01(share - 1);
    } else {
        // Full path steering takes off 0.1, and a target 90 degrees off takes a further 0.45,
        // which the clamp below limits to a gas of 0.75.
        const float easing = (std::abs(navInput) - std::abs(rayInput)) / 10 + angle_ / 200;
        gasInput = car.speed < 10 ? 1 : std::clamp(1 - easing, 0.75f, 1.f);
        brakeInput = car.speed >= 25 ? 0.25f * std::abs(steerInput) : 0;
    }
    if (car.changingGear) gasInput = 0;
}

void KVT_AICarController::castRays() {
    struct Ray {
        float angle, pull;
        int length;
    };
    const Vec3 origin = navigator_->node().position() + node().up() * rayHeight;
    rayInput = 0;
    for (const Ray ray : {Ray{25, 0.5f, wideRayLength}, {7, 1, tightRayLength}, {90, 1, sideRayLength}})
        for (const float side : {-1.f, 1.f}) {
            const Vec3 way = angleAxis(ray.angle * side, node().up()) * node().forward();
            const auto hit = game().shared<Physics>().raycast(origin, way, ray.length,
                                                              {.layers = obstacleLayers, .ignore = &node()});
            // A nearer hit pushes harder, and away from its side: the 25 degree ray on side 1,
            // blocked at 5 of 20 m, adds -0.375. Equal hits on both sides cancel out. The sum may
            // pass 1 and is clamped only in chooseInputs.
            if (hit) rayInput += lerp(-side * ray.pull, 0, hit->distance / ray.length);
        }
}

void KVT_AICarController::feedCar() {
    KVT_CarControllerV3& car = *carController;
    const bool forward = car.direction == 1;
    // Full gas up to nine tenths of the limit, then a straight fall to none: with a limit of 100,
    // a speed of 95 halves it.
    const float limiter = limitSpeed ? clamp01(10 - 10 * inverseLerp(0, maximumSpeed, car.speed)) : 1;
    car.gasInput = forward ? gasInput * limiter : 0;
    // The car reverses with its brake, so in reverse the wanted gas goes there and the gas stays
    // at zero.
    car.brakeInput = forward ? brakeInput : gasInput;
    car.handbrakeInput = 0;
    car.steerInput = lerp(car.steerInput, steerInput, smoothedSteer ? 20 * dt() : 1);
}

void KVT_AICarController::backOutWhenStuck() {
    KVT_CarControllerV3& car = *carController;
    // The time runs on while backing, whatever the speed. Short halts add up too, until the car
    // reaches 25 or the manoeuvre ends.
    if (car.direction == -1 || (car.speed <= 5 && car.rigid->localVelocity().z < 1)) resetTime_ += dt();
    if (resetTime_ >= stuckSeconds) car.direction = -1;
    // Two seconds stuck turn the car to reverse and two more end it, at 4 in all. Reaching 25 ends
    // it sooner.
    if (resetTime_ < stuckSeconds + backingSeconds && car.speed < 25) return;
    resetTime_ = 0;
    car.direction = 1;
}

void KVT_AICarController::onTriggerEnter(Collider& other) {
    const auto zone = other.node().get<KVT_AIBrakeZone>();
    if (!zone) return;
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
}

void KVT_AICarController::onTriggerExit(Collider& other) {
    if (!other.node().get<KVT_AIBrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
}

}  // namespace vesk
