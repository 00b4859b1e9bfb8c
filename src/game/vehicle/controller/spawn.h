#pragma once

#include "game/vehicle/controller/vehicle_manager.h"
#include "game/vehicle/controller/vehicle_settings.h"

// Bringing a car into the scene, and switching how all cars are driven.
namespace vesk::KVT {

struct Spawning {
    bool asPlayer = false;  ///< the vehicle manager and its camera take it
    bool controllable = false;
    bool engineRunning = false;
};

/// `vehicle` names a template, such as an entry of `KVT_Vehicles`. A car's origin lies on the ground.
KVT_CarControllerV3& SpawnKVT(Game& game, std::string_view vehicle, Vec3 position, Quat rotation,
                              Spawning how);

void SetMobileController(Game& game, KVT_Settings::MobileController type);
void SetController(Game& game, KVT_Settings::ControllerType type);
void SetBehavior(Game& game, int index);

}  // namespace vesk::KVT
