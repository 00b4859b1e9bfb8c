/*
 * Turns the state of the world into arrow keys, once a frame: drive() finds a car, places it on
 * the route, picks a sideways shift round obstacles, then steers and works the pedals. takeSeat()
 * has to succeed first, since the later steps use car_ and line_ unchecked. The position along_
 * and the shift dodge_ are brought up to date before the steering reads them.
 */
#include "playtest/driver.h"

#include "engine/physics/physics.h"
#include "game/common/level_rules.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/vehicles/kit_vehicle.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

// DrivingLine allows a speed of the square root of this times a bend's radius: at 50 m, about 15
// m/s for a car, 12 with a trailer and 28 in the kit.
constexpr float cornering = 4.6f, corneringWithTrailer = 3, corneringInKit = 16;  // m/s²
constexpr float wheelbase = 2.7f;                                                 // m
constexpr float halfWidth = 1.2f;                                                 // m, with some room

}  // namespace

void TestDriver::drive() {
    if (!takeSeat()) return letGo();
    along_ = line_->route().nearest(car_.body->position(), along_, 10);
    if (game_.clock.frame % 10 == 0) dodge();
    if (backingOut()) {
        steer(-sign(steeringWanted()));
        press(Key::Up, false);
        press(Key::Down, true);
    } else {
        steer(steeringWanted());
        workPedals();
    }
}

void TestDriver::letGo() {
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) press(key, false);
}

/// Whether there is a car to drive now. Under an end screen the arrows would move the focus.
bool TestDriver::takeSeat() {
    const Ref<LevelRules> level = game_.scene.find<LevelRules>();
    // The line is rebuilt along with the car, as the cornering dared depends on the vehicle; the
    // old dodge and timers are dropped too.
    if (!car_.body) {
        const Ref<Course> course = game_.scene.find<Course>();
        const Ref<Node> player = game_.scene.findTagged("Player");
        if (!course || !player || !(car_ = NOVK::AnyVehicle(*player)).body) return false;
        line_.emplace(*course, car_.kit                       ? corneringInKit
                               : level && level->enablePricep ? corneringWithTrailer
                                                              : cornering);
        along_ = course->route->nearest(car_.body->position());
        dodge_ = stuckFor_ = backFor_ = 0;
    }
    if (car_.kit) {
        const auto& racer = *car_.kit->node().get<NOVK::Statistics>();
        return car_.kit->controllable && !racer.finishedRace && !racer.knockedOut;
    }
    return car_.career && car_.career->canControl && !(level && level->ended);
}

void TestDriver::dodge() {
    const float room = line_->route().at(along_ + 10).width / 2;
    // Zero comes first, so the car returns to its line once that is clear; then the present shift,
    // then steps either side of it. From 2 the order is 0, 2, 3, 1, 4, 0 and so on. If nothing is
    // clear, dodge_ stays as it was.
    std::vector<float> choices{0, dodge_};
    for (float step = 1; step < 2 * room; step += 1)
        choices.insert(choices.end(), {dodge_ + step, dodge_ - step});
    for (const float choice : choices)
        if ((choice == 0 || std::abs(line_->side(along_ + 10) + choice) < room) && wayIsClear(choice)) {
            dodge_ = choice;
            return;
        }
}

bool TestDriver::wayIsClear(float dodge) const {
    const auto inTheWay = [&](const Ref<Collider>& collider) {
        if (collider->geometry().terrain || collider->node().layer == layerNamed(game_.resources, "Ground"))
            return false;
        const Ref<RigidBody> body = collider->attachedBody();
        if (!body || body->isKinematic) return true;
        // A loose body blocks the way when it is heavy and the car gains on it by more than 1 m/s,
        // so traffic that pulls away causes no dodge.
        return body->mass > 150 &&
               dot(body->velocity() - car_.body->velocity(), car_.body->node().forward()) < -1;
    };
    const float sight = 8 + 1.3f * length(car_.body->velocity());
    for (float ahead = 2; ahead < sight; ahead += 1.5f) {
        const float along = along_ + ahead;
        const Vec3 place =
            line_->route().beside(along, line_->side(along) + dodge) + axis::up * (halfWidth + 0.3f);
        if (std::ranges::any_of(
                game_.shared<Physics>().overlapSphere(place, halfWidth, {.ignore = &car_.body->node()}),
                inTheWay))
            return false;
    }
    return true;
}

/// The share of the lock that would bring the car, on an arc, to a point a little further along the line.
float TestDriver::steeringWanted() const {
    const float ahead = along_ + 4.5f + 0.42f * length(car_.body->velocity());
    const Vec3 way = flat(line_->route().beside(ahead, line_->side(ahead) + dodge_) - car_.body->position());
    const float error = signedAngle(flat(car_.body->node().forward()), way, axis::up);
    if (std::abs(error) > 60) return sign(error);
    // The lock for an arc through the target point. With the target 8.7 m off and 10 degrees
    // aside, this gives about 6 degrees, which the next line raises to 8.6 before dividing by the
    // car's steering range.
    const float angle = degrees(std::atan(2 * wheelbase * std::sin(radians(error)) / length(way)));
    return 1.4f * angle / (car_.kit ? car_.kit->maxSteerAngle / 2 : car_.career->steerAngle);
}

/// A key gives full lock or nothing, so less is had by tapping it.
void TestDriver::steer(float wanted) {
    const float held = input_.axis("Horizontal");
    press(Key::Right, wanted > 0.03f && held < wanted);
    press(Key::Left, wanted < -0.03f && held > wanted);
}

void TestDriver::workPedals() {
    // Looks a quarter of a second ahead, 5 m at 20 m/s. Up to 1 m/s over the wanted speed neither
    // pedal is pressed, which keeps them from alternating.
    const float speed = car_.body->localVelocity().z, wanted = line_->speed(along_ + 0.25f * speed);
    press(Key::Up, speed < wanted);
    press(Key::Down, speed > wanted + 1);
}

// Advances its timers, so it must run once a frame. After 2 s at a standstill it sets 2.5 s of
// reversing, which begins on the next call. Standing still in a tug of war is not being stuck.
bool TestDriver::backingOut() {
    const float dt = game_.clock.dt;
    if (backFor_ > 0) return (backFor_ -= dt) > 0;
    const Ref<LevelRules> level = game_.scene.find<LevelRules>();
    const bool stuck = length(flat(car_.body->velocity())) < 0.4f && !(level && level->tugOfWar);
    stuckFor_ = stuck ? stuckFor_ + dt : 0;
    if (stuckFor_ > 2) {
        backFor_ = 2.5f;
        stuckFor_ = 0;
    }
    return false;
}

void TestDriver::press(Key key, bool down) {
    // The set tells whether the key really changes, so asking for the same state each frame posts
    // a single event.
    const bool changed = down ? down_.insert(key).second : down_.erase(key) > 0;
    if (changed) input_.post(input_event::KeyChange{key, down});
}

}  // namespace vesk
