/*
 * Runs the choice of vehicle in the test scene. Creation collects the vehicles, shares the
 * platform flag with the input code and connects the dropdown; a sequence then fills the list and
 * leaves a starting vehicle on. A later choice goes through SwichVehicles(), which aims the camera
 * and activates the chosen vehicle alone.
 */
#include "game/bikes/testscene/cross_platform_control.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"
#include "game/bikes/physics/vehicle.h"
#include "game/bikes/physics/vehicle_input.h"
#include "game/bikes/testscene/camera_control.h"

namespace vesk {

using namespace Korvane;

namespace {

constexpr auto startingVehicle = "MotocrossBikeTemplate", otherwise = "SportQuadTemplate";

}  // namespace

void VehicleSwitch::SwitchVehicle(Vehicle& vehicle) {
    if (cameraControl) cameraControl->target = vehicle.node().find("CameraTarget");
}

void CrossPlatformControl::ActivateVehicle(bool isOn, Vehicle& vehicle) { vehicle.node().setActive(isOn); }

void CrossPlatformControl::onCreate() {
    cameraControl = scene().find<CameraControl>();
    vehicles = scene().findAll<Vehicle>();
    // Options already in the list would shift the indices away from those of vehicles.
    vehiclesData->options.clear();
    vehiclesData->changed.connect(*this, [this](int) { SwichVehicles(); });
    _isMobile = game().options.touch;
    // VehicleInput reads this flag and skips the keys while it is set.
    game().shared<VehicleInputs>().isMobile = _isMobile;
    if (pcInput) pcInput->setActive(!_isMobile);
    if (mobileInput) mobileInput->setActive(_isMobile);
}

Sequence CrossPlatformControl::listVehicles() {
    co_await nextFrame();
    bool found = false;
    for (const Ref<Vehicle>& each : vehicles) {
        // Added in the order of vehicles, because SwichVehicles() uses the dropdown's value as an
        // index into that vector.
        vehiclesData->options.push_back(each->node().name());
        const bool starts = each->node().name() == startingVehicle;
        found = found || starts;
        if (!starts) ActivateVehicle(false, *each);
    }
    // Without the starting vehicle the loop above has switched all of them off, so the second name
    // is tried. If that is missing too, none is left on.
    if (found) co_return;
    for (const Ref<Vehicle>& each : vehicles)
        if (each->node().name() == otherwise) ActivateVehicle(true, *each);
}

void CrossPlatformControl::onUpdate() {
    if (cameraControl && game().shared<Input>().pressed(Key::C))
        cameraControl->isFollow = !cameraControl->isFollow;
}

void CrossPlatformControl::SwichVehicles() {
    const int index = vehiclesData->value;
    // The list is built from the same vehicles, so an index beyond them is a stray call.
    if (index < 0 || index >= std::ssize(vehicles)) return;
    vehicleSwitch->SwitchVehicle(*vehicles[index]);
    // The comparison takes a signed and an unsigned number without converting either.
    for (std::size_t i = 0; i < vehicles.size(); ++i) ActivateVehicle(std::cmp_equal(i, index), *vehicles[i]);
}

}  // namespace vesk
