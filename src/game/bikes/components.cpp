#include "game/bikes/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/bikes/physics/crash.h"
#include "game/bikes/physics/driver.h"
#include "game/bikes/physics/driver_physics.h"
#include "game/bikes/physics/pose_control.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk {

void registerBikes(Game& game) {
    Registry& registry = game.registry();
    registry.add<QuadBike, Wheel, Steering, AngularAbsorber, Spring, VehicleInput, VehicleUserController>();
    registry.add<QuadDriver, DriverPhysics, DriverPoseControl, CrashChecker, VehicleResset>();
}

}  // namespace vesk
