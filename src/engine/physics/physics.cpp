/*
 * Passes gravity, collision exclusions and the stages of a physics step on to the world it owns.
 * `show` gets 1 before stepping and the clock's `stepShare` afterwards, the same share by which
 * wheel hubs are blended between two steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world.h"
#include "engine/scene/game.h"

namespace vesk {

Physics::Physics(Game& game) : clock_(game.clock), world_(std::make_unique<physics::World>(game)) {}
Physics::~Physics() = default;

Vec3 Physics::gravity() const { return world_->gravity; }
void Physics::setGravity(Vec3 gravity) { world_->gravity = gravity; }

void Physics::ignoreCollision(const Collider& one, const Collider& other, bool ignore) {
    world_->rules.ignorePair(one, other, ignore);
}

void Physics::ignoreLayerCollision(int layer, int other, bool ignore) {
    world_->rules.ignoreLayers(layer, other, ignore);
}

void Physics::beforePhysicsStep() { world_->show(1); }
void Physics::simulate() { world_->step(); }
void Physics::afterPhysics() { world_->show(clock_.stepShare); }

}  // namespace vesk
