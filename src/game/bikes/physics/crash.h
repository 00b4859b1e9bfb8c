#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vesk::Korvane {

class Driver;
class DriverPhysics;
class Vehicle;

/// On a collider round the rider: the first blow from the world stops the vehicle and throws the rider, who
/// is back on board once the vehicle stands upright again.
class CrashChecker final : public Component {
public:
    Ref<Driver> driver;
    Ref<Vehicle> vehicle;
    Ref<DriverPhysics> driverPhysics;
    bool isActive = true;  ///< armed
    std::vector<Ref<Renderer>> renders;
    Ref<Collider> checker;

    Sequence Resset();
    void MakeTransparent(bool value);
    void ignoreOwnVehicle();

    COMPONENT(CrashChecker, FIELDS(isActive), OPERATIONS(MakeTransparent))

private:
    void onCreate() override;
    void onEnable() override { ignoreOwnVehicle(); }
    void onCollisionEnter(const Collision& collision) override;
    Sequence WaitAndResset();
    Sequence WaitAndActivate();
    void restore();
    void hold(bool still);

    Ref<RunningSequence> waiting_, arming_;
};

/// On a vehicle: remembers an upright pose every three seconds, and puts the vehicle back there when it has
/// lain on its side or roof for two more.
class VehicleResset final : public Component {
public:
    std::vector<Ref<CrashChecker>> crashCheckers;
    Vec3 checkPosition;
    Quat checkRotation;

    void Resset();
    void TriggerColliders(bool isOn);

    COMPONENT(VehicleResset, FIELDS(checkPosition, checkRotation), OPERATIONS(Resset, TriggerColliders))

private:
    void onCreate() override;
    void onEnable() override { start(StartCheck()); }
    Sequence StartCheck();
    Sequence Check();
    float upright() const;
};

}  // namespace vesk::Korvane
