/*
 * Adds the component types of the bikes and of their test scene to the registry of the given game,
 * in three groups: the vehicle and its parts, the rider with the crash handling, and the test
 * scene's controls and helpers.
 */
#include "game/bikes/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/bikes/physics/crash.h"
#include "game/bikes/physics/driver.h"
#include "game/bikes/physics/driver_physics.h"
#include "game/bikes/physics/input_output.h"
#include "game/bikes/physics/pose_control.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"
#include "game/bikes/testscene/camera_control.h"
#include "game/bikes/testscene/cross_platform_control.h"
#include "game/bikes/testscene/door_trigger.h"
#include "game/bikes/testscene/mesh_combiner.h"
#include "game/bikes/testscene/pad_screens.h"
#include "game/bikes/testscene/platformer.h"

namespace vesk {

void registerBikes(Game& game) {
    using namespace Korvane;
    Registry& registry = game.registry();
    // The types are spread over `vesk`, such as `Spring`, and `Korvane`, such as `QuadDriver`,
    // hence the using directive. The bases `Absorber` and `Driver` are not added, only the types
    // derived from them.
    registry.add<QuadBike, Wheel, Steering, AngularAbsorber, Spring, VehicleInput, VehicleUserController,
                 InputOutput>();
    registry.add<QuadDriver, DriverPhysics, DriverPoseControl, CrashChecker, VehicleResset>();
    registry.add<CrossPlatformControl, VehicleSwitch, CameraControl, DoorTrigger, PS4Controller,
                 XboxOneController, CharacterController2D, UserControl2D, MeshCombiner>();
}

}  // namespace vesk
