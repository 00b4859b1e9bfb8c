#pragma once

#include "engine/animation/animator.h"
#include "game/bikes/physics/vehicle_input.h"

namespace vesk {
class VehicleUserController;
}  // namespace vesk

namespace vesk::Korvane {

class DriverPhysics;
class Steering;
class Vehicle;

/// The rider seated on a vehicle: leans into its turns, and hands over to its ragdoll in a crash.
class Driver : public Component {
public:
    Ref<DriverPhysics> driverPhysics;  ///< the ragdoll twin
    Ref<VehicleUserController> vehicleController;
    Ref<Steering> steering;
    Ref<Vehicle> vehicle;
    Ref<Node> driverIK, driver;  ///< the vehicle's children of those names
    Ref<Animator> animator;
    float deltaAngleOfRoll = 5;      ///< degrees of lean at most
    float angleOfRollDirection = 1;  ///< the lean's sign and scale
    float angleOfRoll = 0;           ///< degrees

    void ActivatePhysics();
    /// Keeps the ragdoll off the vehicle's chassis and off the rider's crash collider.
    void ignoreOwnVehicle();

    COMPONENT(Driver, FIELDS(driverPhysics, deltaAngleOfRoll, angleOfRollDirection, angleOfRoll),
              OPERATIONS(ActivatePhysics))

protected:
    void onCreate() override;
    void onPhysicsStep() override;
    bool controlled() const;
    void lean();
};

/// A bike's or a quad's rider, who also helps with wheelies and stoppies, keeps the nose from looping over,
/// and brakes the rear when the vehicle slides sideways.
class QuadDriver final : public Driver {
public:
    float forceAccelerateFactor = 10;  ///< of the wheelie torque, and thrice that against looping
    float frontBrakeFactor = 8;        ///< of the stoppie torque
    float stoppieFactor = 0, wheelieFactor = 0, driftFactor = 0;  ///< not read
    std::optional<VehiclesInputType> inputType;                   ///< the last that the controller applied

    DERIVED_COMPONENT(QuadDriver, Driver,
                      FIELDS(forceAccelerateFactor, frontBrakeFactor, stoppieFactor, wheelieFactor,
                             driftFactor))

private:
    void onStart() override;
    void onPhysicsStep() override;
    void assist();
};

}  // namespace vesk::Korvane
