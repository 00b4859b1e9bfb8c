/*
 * Moves people and shadows in answer to the player's car. A collision starts a bystander's one
 * sequence of fall, walk and idle, in which `grounded` bars a repeat and `walk` switches the
 * movement on. The shadow works by itself and holds still while the car is moving.
 */
#include "game/decor/bystanders.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace vesk {

void CharacterMovementController::onCollisionEnter(const Collision&) {
    // Looked for only now, since the car comes long after the level has begun.
    playerCar = scene().findTagged("Player");
    // The order matters: a collision before the car exists does not use up the one fall.
    if (!playerCar || std::exchange(grounded, true)) return;
    // Height is dropped and the length made 1, so the walk is level, at 1 m/s.
    Direction = normalized(flat(node().position() - playerCar->position()));
    node().get<Animator>()->play("Base.1fall");
    after(2, [this] { change("Base.2walk", true); });
}

void CharacterMovementController::change(const std::string& state, bool walking) {
    node().get<Animator>()->playAt(state, 0.25f);
    node().rotate({1, -90, 1});
    walk = walking;
}

void CharacterMovementController::onPhysicsStep() {
    if (!walk) return;
    node().setPosition(node().position() + Direction * dt());
    // Also ends the walk if the car is gone. `change` clears `walk`, so this runs once.
    if (!playerCar || distance(node().position(), playerCar->position()) > 5) change("Base.3Idle", false);
}

void TranslateShadow::onUpdate() {
    if (!playerCar) playerCar = scene().findTagged<KVT_CarControllerV3>("Player");
    if (playerCar && playerCar->speed > 3) return;
    const float x = node().localPosition().x;
    // Between the limits the last direction holds.
    direction = x > rightLimit ? -1 : x < leftLimit ? 1 : direction;
    node().translate(axis::right * direction * (speed + 2 * x) * dt());
}

}  // namespace vesk
