/*
 * Drives a computer racer. Each frame, ray casts look for obstacles and other racers, which sets
 * the avoidance steering, starts overtakes and helps to tell when the car is stuck. Each physics
 * step then turns the route target from Statistics, the brake zones and the current overtake into
 * throttle, brake and steering. The two rhythms meet in shared fields, so a step uses whatever the
 * latest frame sensed. Overtaking and nitro run as sequences beside this loop and end by restoring
 * the state they changed.
 */
#include "game/racingkit/racers/opponent.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/progress_tracker.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/vehicles/motorbike.h"
#include "game/vehicle/controller/car.h"

namespace vesk::NOVK {
namespace {

constexpr float crawl = 3;                        // the speed up to which it counts as stuck
constexpr float patience = 3, reversingTime = 3;  // seconds
constexpr float passedBy = 5, outOfReach = 20;    // m at which an overtake ends
constexpr float nitroTime = 5;

struct Preset {
    float acceleration, brake;
    Vec2 wander, nitro;
};
// In the order of AiDifficulty without Custom: easy, medium, hard. Adding or moving a level there
// means changing this table too.
constexpr std::array presets{Preset{0.85f, 0.5f, {0.5f, 0.75f}, {0, 0.25f}},
                             Preset{0.94f, 0.8f, {0.1f, 0.25f}, {0.25f, 0.75f}},
                             Preset{0.98f, 1, {0, 0}, {0.5f, 1}}};

}  // namespace

// The car must already carry Statistics and ProgressTracker. They are switched on before the
// driver is added, since it steers by the target held in Statistics.
OpponentControl& driveByComputer(Node& car, AiDifficulty difficulty) {
    car.get<Statistics>()->setEnabled(true);
    car.get<ProgressTracker>()->setEnabled(true);
    OpponentControl& driver = car.add<OpponentControl>();
    driver.SetDifficulty(difficulty);
    return driver;
}

void OpponentControl::onCreate() {
    stats_ = node().get<Statistics>();
    vehicle_ = AnyVehicle(node());
    if (vehicle_.career) vehicle_.career->externalController = true;
    // Picks this driver's own track through the noise, so that cars with equal rates do not wander
    // in unison.
    randomValue_ = random().range(0.f, 100.f);
}

void OpponentControl::onStart() {
    race_ = scene().find<RaceRules>();
    SetDifficulty(difficulty);
    RandomizeAIBehaviour();
}

void OpponentControl::SetDifficulty(AiDifficulty level) {
    if (level == AiDifficulty::Custom) return;
    difficulty = level;
    // Custom is 0 and has returned above, so Easy, at 1, takes entry 0.
    const Preset& preset = presets.at(static_cast<std::size_t>(level) - 1);
    accelerationSensitivity = preset.acceleration;
    brakeSensitivity = preset.brake;
    // Drawn anew on each call, so two drivers of the same level still differ.
    accelerationWander = random().range(preset.wander.x, preset.wander.y);
    nitroProbability = random().range(preset.nitro.x, preset.nitro.y);
}

void OpponentControl::RandomizeAIBehaviour() {
    if (!randomBehaviour) return;
    wanderRate = random().range(0.01f, 0.25f);
    accelerationFluctationRate = random().range(0.1f, 1.f);
}

void OpponentControl::onUpdate() {
    sense();
    if (race_ && race_->raceStarted && stats_ && !stats_->finishedRace && !stats_->knockedOut) checkStuck();
}

void OpponentControl::sense() {
    Physics& physics = game().shared<Physics>();
    const Vec3 origin =
        node().toWorld(vehicle_.body->centerOfMass.value_or(Vec3{})) + axis::up * sensorHeight;
    // Notes any obstacle, and gives it if it is a racer.
    const auto look = [&](float shift, float angle, float range, bool& something) -> Ref<Node> {
        const Vec3 direction = angleAxis(angle, node().up()) * node().forward();
        // Its own node is ignored, since the rays start inside the car.
        const auto hit =
            physics.raycast(origin + node().right() * shift, direction, range, {.ignore = &node()});
        // Uses or-assignment because several rays share one flag, and a later miss must not erase
        // an earlier hit.
        something |= hit.has_value();
        return hit ? solidVehicle(*hit->collider) : nullptr;
    };

    somethingFront = somethingLeft = somethingRight = false;
    for (const float shift : {0.f, forwardLateralDistance, -forwardLateralDistance})
        if (const auto racer = look(shift, 0, forwardDistance, somethingFront)) overtake(*racer);
    // Only racers cause steering here; other obstacles just set the flags. A racer on the right
    // gives a negative value, to the left. If several rays find racers, the last angle in the list
    // wins.
    avoidanceSteer = 0;
    for (const float angle : {30.f, -30.f, 90.f, -90.f})
        if (look(0, angle, std::abs(angle) < 90 ? angleDistance : sidewayDistance,
                 angle > 0 ? somethingRight : somethingLeft))
            avoidanceSteer = -sign(angle) * 0.5f * avoidanceSensitivity;
}

void OpponentControl::checkStuck() {
    // One frame above the crawl speed starts the count again.
    stuckTimer_ = vehicle_.speed() <= crawl ? stuckTimer_ + dt() : 0;
    // The exchange comes last so that reverse is set only when the other conditions hold. It also
    // returns the old value, so the timer that ends reversing is started once.
    if (stuckTimer_ >= patience && somethingFront && !std::exchange(reverse, true))
        after(reversingTime, [this] { reverse = false; });
    if (stuckTimer_ >= respawnTime) RespawnRacer();
}

void OpponentControl::RespawnRacer() {
    stuckTimer_ = 0;
    stats_->respawn();
}

void OpponentControl::overtake(Node& racer) {
    // A new target is taken even during an overtake; the running sequence picks it up on its next
    // frame, with its time limit still counting from the start.
    overtakeTarget_ = racer;
    if (aiState != AiState::Overtaking) start(AttemptOvertake());
}

Sequence OpponentControl::AttemptOvertake() {
    aiState = AiState::Overtaking;
    // Also ends when the target disappears, because the reference is tested before every pass.
    for (float time = 0; time <= maxOvertakeTime && overtakeTarget_; time += dt()) {
        const Vec3 other = node().toLocal(overtakeTarget_->position());
        // Aims for the side away from the other car: one to the right, with positive x, gives a
        // negative offset.
        avoidOffset_ = -sign(other.x) * overtakeStrength;
        // Behind the car z is negative, so a racer 6 m back has been passed, while one 6 m ahead
        // is still being chased up to 20 m.
        if (length(other) > (other.z < 0 ? passedBy : outOfReach)) break;
        co_await nextFrame();
    }
    EndOvertake();
}

void OpponentControl::EndOvertake() { aiState = AiState::FollowingPath; }

void OpponentControl::onCollisionEnter(const Collision& collision) {
    Node& other = collision.node().root();
    // Only a racer level with this car or ahead is worth overtaking; a knock from behind changes
    // nothing.
    if (other.get<Statistics>() && node().toLocal(other.position()).z >= 0) overtake(other);
}

void OpponentControl::onTriggerEnter(Collider& other) {
    // Entering counts as staying, so a brake zone applies from the first contact.
    onTriggerStay(other);
    if (other.node().tag() == "NitroTrigger" && random().value() <= nitroProbability)
        start(UseNitro(nitroTime));
}

void OpponentControl::onTriggerStay(Collider& other) {
    // Collects the lowest speed among overlapping zones until the next physics step takes it.
    if (const auto zone = other.node().get<Brakezone>(); zone && enabled())
        zoneSpeed_ = std::min(zoneSpeed_.value_or(INFINITY), zone->targetSpeed);
}

Sequence OpponentControl::UseNitro(float time) {
    const Ref<KitVehicle> vehicle = vehicle_.kit;
    // Stops a second trigger from starting another boost while one is active, which would let the
    // earlier timer cut the later one short.
    if (!enabled() || !vehicle || vehicle->usingNitro || (stats_ && stats_->knockedOut)) co_return;
    // A car with something in front gets no boost, but a motorbike does regardless.
    vehicle->usingNitro = !somethingFront || node().get<Motorbike_Controller>();
    co_await seconds(time);
    vehicle->usingNitro = false;
}

float OpponentControl::noise(float rate) const {
    return perlinNoise(static_cast<float>(clock().time) * rate, randomValue_);
}

void OpponentControl::onPhysicsStep() {
    brakezone = zoneSpeed_.has_value();
    // Taking the value empties it, so the zone has to report again for the next step. This stands
    // before the early return so that an old zone cannot linger. Outside zones brakeSpeed keeps
    // its last value, which knocked out racers use as their top speed.
    brakeSpeed = std::exchange(zoneSpeed_, {}).value_or(brakeSpeed);
    if (!stats_ || !stats_->target || (vehicle_.career && !vehicle_.career->canControl)) return;
    const float throttle = chooseThrottle(*stats_->target), steer = chooseSteering(*stats_->target);
    const float avoidance = 2 * avoidanceSteer;  // the side sensors' term reaches the wheels twice over
    if (reverse)
        vehicle_.drive({.brake = 1, .steer = avoidance - steer});
    else
        vehicle_.drive(
            {.throttle = clamp01(throttle), .brake = clamp01(-throttle), .steer = avoidance + steer});
}

/// Below 0 it brakes.
float OpponentControl::chooseThrottle(const Node& target) {
    const float topSpeed = brakezone || stats_->knockedOut ? brakeSpeed : vehicle_.topSpeed();
    const float bend = angleBetween(node().forward(), target.forward());
    const float spin = length(vehicle_.body->angularVelocity()) * cautionAmount;
    // The sharper of the coming bend and the car's own spin decides. With a cautionAngle of 50, a
    // bend of 25 gives 0.5; at a top speed of 100 and a cautionSpeed of 0.4 the required speed is
    // then 70.
    cautionRequired = inverseLerp(0, cautionAngle, std::max(bend, spin));
    requiredSpeed = lerp(topSpeed, topSpeed * cautionSpeed, cautionRequired);

    const float shortfall = requiredSpeed - vehicle_.speed();
    const float gain = shortfall < 0 ? brakeSensitivity : accelerationSensitivity;
    // The noise scales the pedal between 1 - accelerationWander and full. A wander of 0.75 can
    // drop it to about a quarter, and 0, as on Hard, leaves it steady.
    return std::clamp(shortfall * gain, -1.f, 1.f) *
           lerp(1 - accelerationWander, 1, noise(accelerationFluctationRate));
}

float OpponentControl::chooseSteering(const Node& target) const {
    // The noise is stretched from 0..1 to -1..1, so the car drifts to both sides of the line.
    const float aside =
        aiState == AiState::Overtaking ? avoidOffset_ : maxWanderDistance * (2 * noise(wanderRate) - 1);
    const Vec3 aim = node().toLocal(target.position() + target.right() * aside);
    // The angle is positive to the right: a point 1 m aside and 10 m ahead is about 5.7 degrees,
    // which the sensitivity scales before the limit of full lock.
    return std::clamp(degrees(std::atan2(aim.x, aim.z)) * steerSensitivity, -1.f, 1.f);
}

}  // namespace vesk::NOVK
