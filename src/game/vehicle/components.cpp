/*
 * Makes the vehicle component types known to the game's registry through a single call,
 * registerVehicle. Each type is passed as a template argument, which is why its header is included
 * above. Nothing is created here; a new vehicle component has to be added to one of these lists as
 * well.
 */
#include "game/vehicle/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/vehicle/body/dents.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/camera/wreck_camera.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/chassis.h"
#include "game/vehicle/controller/mud_zones.h"
#include "game/vehicle/controller/shove.h"
#include "game/vehicle/controller/vehicle_manager.h"
#include "game/vehicle/controls/dashboard.h"
#include "game/vehicle/controls/dashboard_button.h"
#include "game/vehicle/controls/gear_lever.h"
#include "game/vehicle/controls/touch_controls.h"
#include "game/vehicle/driver/computer_driver.h"
#include "game/vehicle/effects/car_lamps.h"
#include "game/vehicle/effects/car_shade.h"
#include "game/vehicle/effects/car_sounds.h"
#include "game/vehicle/effects/driver_avatar.h"
#include "game/vehicle/effects/driver_seat.h"
#include "game/vehicle/effects/engine_sound.h"
#include "game/vehicle/effects/mud_build_up.h"
#include "game/vehicle/effects/wheel_trail.h"
#include "game/vehicle/rope/ropes.h"
#include "game/vehicle/rope/trailer.h"
#include "game/vehicle/water/drowning.h"
#include "game/vehicle/water/shallows.h"

namespace vesk {

void registerVehicle(Game& game) {
    game.registry().add<KVT_AICarController, KVT_AIWaypointsContainer, KVT_AIBrakeZone>();
    game.registry().add<RopeScript, RopeScriptPricep, KVT_TruckTrailer, KVT_TrailerAttachPoint>();
    game.registry()
        .add<waterEnter, waterEnterLev31, waterEnterTerrain, Toplenie, WaterVolni, WaterShadowAnim>();
    // KVT_CameraWaterEnter stands with the damage types, not with the driving cameras, as it shows
    // a car that is already wrecked.
    game.registry().add<Dents, damage, Thrown, KVT_CameraWaterEnter>();
    game.registry().add<KVT_Camera, KVT_HoodCamera, KVT_PassagerCamera, KVT_WheelCamera, KVT_FixedCamera>();
    game.registry()
        .add<KVT_MobileButtons, KVT_UIController, KVT_UISteeringWheelController, KVT_UIJoystick,
             KVT_MobileUIDrag, ManualGearShift, ManualGears>();
    game.registry()
        .add<KVT_UIDashboardDisplay, KVT_DashboardInputs, Needle, GearLabelAvatar, KVT_UIDashboardButton,
             DestroyCameraButton>();
    // A car looks for CradodyMaterial on its own node when enabled and takes its stamina from
    // there.
    game.registry().add<CradodyMaterial, removeDriver, DirtON, DirtONmenu, CarLamps, CarShade>();
    game.registry().add<AvatarDriver, AvatarDriver_KVTReference>();
    game.registry().add<EngineSound, CarSounds>();
    // The car gathers its KVT_WheelCollider parts from its children and puts a KVT_Chassis on its
    // chassis node if there is none. KVT_Settings and CarEvents are absent from these lists
    // because the car reaches them through game().shared.
    game.registry()
        .add<KVT_CarControllerV3, KVT_WheelCollider, KVT_Chassis, KVT_SceneManager, KVT_Recorder, MudeShpere,
             changeGripDamp, addForceTocar, KVT_Skidmarks, KVT_SkidmarksManager, WheelTrail>();
}

}  // namespace vesk
