// What a crash does to the car.
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

void KVT_CarControllerV3::onCollisionEnter(const Collision& collision) {
    if (length(collision.relativeVelocity) < minimumCollisionForce || !engineRunning) return;
    if (KVT_SceneManager::Instance(game()).activePlayerVehicle.get() == this)
        game().shared<CarEvents>().OnKVTPlayerCollision(*this, collision);
}

void KVT_CarControllerV3::updateDamage() {}

}  // namespace vesk
