#pragma once

#include "engine/ui/controls.h"

namespace vesk {

class CameraControl;
namespace Korvane {
class Vehicle;
}  // namespace Korvane

/// Points the test camera at a vehicle.
class VehicleSwitch final : public Component {
public:
    Ref<CameraControl> cameraControl;

    void SwitchVehicle(Korvane::Vehicle& vehicle);

    COMPONENT(VehicleSwitch, FIELDS(cameraControl))
};

/// The vehicle test scene: a list picks the vehicle to ride and switches the others off, and the keys' help
/// or the buttons for a finger show as the platform wants.
class CrossPlatformControl final : public Component {
public:
    bool _isMobile = false;
    Ref<Node> pcInput, mobileInput;
    std::vector<Ref<Korvane::Vehicle>> vehicles;
    Ref<VehicleSwitch> vehicleSwitch;
    Ref<Dropdown> vehiclesData;
    Ref<CameraControl> cameraControl;

    void SwichVehicles();
    static void ActivateVehicle(bool isOn, Korvane::Vehicle& vehicle);

    COMPONENT(CrossPlatformControl, FIELDS(pcInput, mobileInput, vehicleSwitch, vehiclesData),
              OPERATIONS(SwichVehicles))

private:
    void onCreate() override;
    void onStart() override { start(listVehicles()); }
    void onUpdate() override;
    Sequence listVehicles();
};

}  // namespace vesk
