/*
 * Drives the cars of the chase, the player's and the hunters', by moving their nodes. In an update
 * a car first goes forward, is pushed out of solids, then a hunter steers by obstacle or by
 * target, and the car may be set on the ground. Steering ends in Rotate, which turns the node and
 * eases body, chassis and wheels towards their poses. Knocks arrive by trigger and pass through
 * ChangeHealth, which ends in Die, for a hunter by way of a short spin. The manager and the player
 * are looked up through a store shared by the cars.
 */
#include "game/minigames/chase/chase_car.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/minigames/chase/chase_items.h"
#include "game/minigames/chase/chase_manager.h"
#include "game/minigames/chase/chase_streets.h"

namespace vesk::Roadhunt {
namespace {

constexpr float bodyEase = 5;  // of the body's and the wheels' return to straight, a second
// Two circles, one at each end, keep a car off the kerbs.
constexpr float bumper = 1.2f;  // m from the car's middle to theirs
constexpr float bulk = 1;       // m, their radius

// The share is clamped so that a long frame can't overshoot: 5 a second over 0.3 s would be 1.5,
// and becomes 1.
float easeAngle(float from, float to, float share) { return lerpAngle(from, to, clamp01(share)); }

}  // namespace

// Fills in whatever is still absent at each call. The player is looked for only once the game has
// started.
ChaseTargets& RDHCar::targets() {
    ChaseTargets& shared = game().shared<ChaseTargets>();
    if (!shared.manager) shared.manager = scene().find<RDHGameController>();
    if (!shared.player && shared.manager && shared.manager->gameStarted)
        shared.player = scene().findTagged("Player");
    return shared;
}

void RDHCar::onStart() {
    body_ = node().find("Base");
    targets();
    // Drops a ray from 5 m up and 1 m ahead, and points the body at the spot it meets, so that the
    // nose follows the slope.
    if (const auto hit = game().shared<Physics>().raycast(node().toWorld({0, 5, 1}), -axis::up, 100))
        if (body_) body_->lookAt(hit->point);
    if (!isPlayer()) {
        // Every hunter draws its own tolerance and extra speed, so that they don't all move alike;
        // a speed of 10 becomes 10 to 12 by default.
        chaseAngle = random().range(chaseAngleRange.x, chaseAngleRange.y);
        speed += random().range(0.f, speedVariation);
    }
    if (!healthBar) healthBar = node().find("HealthBar");
    if (!healthBarFill) healthBarFill = node().find("HealthBar/Empty/Full");
    // The starting health becomes the full mark, whatever healthMax was set to.
    healthMax = health;
    if (healthBarFill) showFill(*healthBarFill, 1);
}

// Without a manager there is nothing to wait for, and the car drives at once.
bool RDHCar::waiting() {
    const Ref<RDHGameController>& manager = targets().manager;
    return manager && !manager->gameStarted;
}

void RDHCar::onUpdate() {
    if (waiting()) return;
    node().translate({0, 0, speed * dt()});
    keepToTheStreets();
    if (alive()) {
        // A dying car no longer follows the player, which leaves the target set by spinOut in
        // force.
        if (const Ref<Node>& player = targets().player) targetPosition = player->position();
        if (healthBar) faceCamera(*healthBar);
    } else if (healthBar) {
        healthBar->setActive(false);
    }
    // Dodging comes before hunting: chase runs only if steerAround has not already turned the car
    // in this frame.
    if (!isPlayer() && !(avoidObstacles && steerAround())) chase();
    const Ref<RDHGameController>& manager = targets().manager;
    if (!manager || !manager->groundObject || !manager->groundObject->active()) sitOnGround();
    flashWhenHurt();
}

/// Slides the car along whatever solid of the town it has run into.
void RDHCar::keepToTheStreets() {
    const Ref<ChaseStreets> streets = scene().find<ChaseStreets>();
    if (!streets) return;
    for (const float end : {bumper, -bumper}) {
        // The position is read anew for the rear circle, so its push takes the front one's into
        // account.
        const Vec3 push = streets->pushOut(node().toWorld({0, 0, end}), bulk);
        node().setPosition(node().position() + push);
    }
}

/// Feels ahead from both front corners; whatever is there, a kerb too, turns the car away from it.
bool RDHCar::steerAround() {
    const Ref<ChaseStreets> streets = scene().find<ChaseStreets>();
    const auto blocked = [&](float side) {
        // Half the spacing to either side: 2 m between the feelers puts them 1 m off the middle.
        const Vec3 from = node().toWorld({side * detectAngle * 0.5f, 0.2f, 0});
        if (streets && streets->solidAt(from + node().forward() * detectDistance)) return true;
        const auto hit = game().shared<Physics>().raycast(from, node().forward(), detectDistance,
                                                          {.ignore = &node(), .triggers = true});
        if (!hit) return false;
        Node& thing = hit->collider->node().root();
        // Of the colliders met, only obstacles and other cars count; anything else is driven at as
        // if it were not there.
        return thing.get<RDHObstacle>() || thing.get<RDHCar>();
    };
    // This side is tried first, so with both blocked the car still settles on one direction.
    if (blocked(1))
        Rotate(-1);
    else if (blocked(-1))
        Rotate(1);
    else
        return false;
    return true;
}

void RDHCar::chase() {
    const Vec3 toTarget = flat(targetPosition - node().position());
    const float angle = signedAngle(flat(node().forward()), toTarget, axis::up);
    // With a chaseAngle of 20, a target 15 degrees off is driven at straight, and one 35 degrees
    // off makes the car turn. A target at the car's own spot gives no direction, hence the length
    // test.
    if (std::abs(angle) <= chaseAngle || length(toTarget) == 0)
        Rotate(0);
    else
        Rotate(angle > 0 ? 1.f : -1.f);
}

void RDHCar::sitOnGround() {
    const ChaseTargets& shared = targets();
    const LayerMask ground = shared.manager ? shared.manager->groundLayer : LayerMask();
    Physics& physics = game().shared<Physics>();
    // Starting 10 m above, the ray finds ground up to 10 m over or under the car; with no hit, the
    // height stays as it is.
    if (const auto hit =
            physics.raycast(node().position() + Vec3(0, 10, 0), -axis::up, 20, {.layers = ground})) {
        const Vec3 at = node().position();
        node().setPosition({at.x, hit->point.y + 0.1f, at.z});
    }
    const Vec3 ahead = node().toWorld({0, 5, 1});
    if (const auto hit = physics.raycast(ahead, -axis::up, 100, {.layers = ground}); hit && body_)
        body_->lookAt(hit->point, node().up());
}

void RDHCar::flashWhenHurt() {
    if (hurtDelayCount <= 0 || !alive()) return;
    // The same counter holds off the next knock in onTriggerStay, so the flashing lasts as long as
    // that pause.
    hurtDelayCount -= dt();
    const Ref<MeshRenderer> look = node().getInChildren<MeshRenderer>();
    if (!look) return;
    // Changes about every 0.1 s: 1.9 rounds to 19, odd and lit, and 1.8 to 18, dark. The last
    // step, at or below zero, is never lit, so the car isn't left glowing.
    const bool lit = roundToInt(10 * hurtDelayCount) % 2 == 1;
    for (std::size_t slot = 0; slot < look->materials.size(); ++slot)
        look->material(slot)->emission = lit ? hurtFlashColor : Color(0, 0, 0, 1);
}

// Takes -1, 0 or 1. Zero drives straight on and eases the parts back; otherwise the node itself
// turns, while drift and lean are for show.
void RDHCar::Rotate(float direction) {
    const float spin = speed * dt();
    if (direction == 0) {
        turnBody(0, 0, bodyEase * dt());
        if (const auto animator = node().get<Animator>()) animator->keepPlaying("Move");
        turnWheels(0, bodyEase * dt(), spin * 30);
        return;
    }
    const float turn = direction * rotateSpeed * dt();
    node().rotate({0, turn, 0});
    currentRotation = repeat(currentRotation + turn, 360);
    // Fades with the counter: a swing of up to 100 degrees at 2 seconds left, 25 at half a second.
    // turnBody eases towards it, so only a part of it shows.
    const float shake = hurtDelayCount * std::sin(50 * static_cast<float>(clock().time)) * 50;
    turnBody(driftAngle * direction + shake, leanAngle * direction, dt());
    if (const auto animator = node().get<Animator>()) animator->keepPlaying("Skid");
    turnWheels(driftAngle * direction, 10 * dt(), spin * 20);
}

// Alters the body's yaw and the chassis's roll only, and writes the other angles back as read.
void RDHCar::turnBody(float yaw, float roll, float share) {
    if (body_) {
        const Vec3 angles = body_->localEulerAngles();
        body_->setLocalEulerAngles({angles.x, easeAngle(angles.y, yaw, share), angles.z});
    }
    if (chassis) {
        const Vec3 angles = chassis->localEulerAngles();
        chassis->setLocalEulerAngles({angles.x, angles.y, easeAngle(angles.z, roll, share)});
    }
}

void RDHCar::turnWheels(float steer, float share, float spin) {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i]) continue;
        Node& wheel = *wheels[i];
        if (static_cast<int>(i) < frontWheels) {
            const Vec3 angles = wheel.localEulerAngles();
            wheel.setLocalEulerAngles({angles.x, easeAngle(angles.y, steer, share), angles.z});
        }
        // The wheel's child does the rolling, so that it doesn't mix with the steering angle on
        // the wheel itself.
        if (!wheel.children().empty()) wheel.children().front()->rotate({spin, 0, 0});
    }
}

void RDHCar::ChangeHealth(float amount) {
    if (!alive()) return;  // a wreck takes no more, so that it dies once
    // Healing stops at the full mark: 8 + 5 with a maximum of 10 gives 10.
    health = std::min(health + amount, healthMax);
    if (healthBarFill) showFill(*healthBarFill, health / healthMax);
    if (isPlayer() && amount < 0)
        if (const auto camera = Camera::main(game()); camera && camera->node().parent())
            playAnimation(*camera->node().parent(), "Shake");
    if (!alive()) {
        if (!isPlayer()) {
            DelayedDie();
        } else {
            Die();
            // Started on the manager and not on this car, whose node Die has just given up for
            // destruction.
            if (const Ref<RDHGameController>& manager = targets().manager)
                manager->start(manager->GameOver(1.2f));
            clock().timeScale = 0.5f;
        }
    }
    if (isPlayer()) refreshHealth();
}

void RDHCar::refreshHealth() {
    const Ref<RDHGameController>& manager = targets().manager;
    if (!manager || !manager->healthCanvas) return;
    Node& screen = *manager->healthCanvas;
    if (const Ref<Node> fill = screen.find("Full")) showFill(*fill, health / healthMax);
    // Never shows less than 0, though a hard knock may take health below it.
    if (const Ref<Node> text = screen.find("Text"))
        text->get<Label>()->setText(std::to_string(std::max(roundToInt(health), 0)));
    playAnimation(screen, "Pulse");
}

void RDHCar::onTriggerStay(Collider& other) {
    const Ref<RDHCar> car = other.node().root().get<RDHCar>();
    // The counter tested is this car's own: it limits how often this car deals damage, once every
    // 2 seconds by default. The other car strikes back through its own trigger call.
    if (!car || car.get() == this || hurtDelayCount > 0) return;
    hurtDelayCount = hurtDelay;
    car->ChangeHealth(-damage);
    if (health - damage > 0 && hitEffect) scene().instantiate(*hitEffect, {.position = node().position()});
}

void RDHCar::DelayedDie() {
    // A second call would start another spin, and so count the wreck twice.
    if (dying_) return;
    dying_ = true;
    // Hung on the chassis, the wheels roll over together with it.
    for (const Ref<Node>& wheel : wheels)
        if (wheel && chassis) wheel->setParent(chassis);
    start(spinOut());
}

Sequence RDHCar::spinOut() {
    // A point 10 m behind makes chase turn the wreck hard, while the large lean and drift below
    // throw its body about until Die.
    targetPosition = node().position() + node().forward() * -10.f;
    leanAngle = static_cast<float>(random().range(100, 300));
    driftAngle = static_cast<float>(random().range(100, 150));
    co_await seconds(random().range(0.f, 0.8f));
    Die();
}

void RDHCar::Die() {
    if (deathEffect) scene().instantiate(*deathEffect, {.position = node().position()});
    // Only hunters add to the tally of destroyed cars.
    if (!isPlayer()) {
        log().info("{}died", node().name());
        if (const Ref<RDHGameController>& manager = targets().manager) manager->carsDestroyed += 1;
    }
    node().destroy();
}

}  // namespace vesk::Roadhunt
