#pragma once

#include "game/bikes/physics/vehicle_input.h"

namespace vesk {

class Vehicle;

/// Beside a vehicle: smooths the rider's input, steers less at speed, and gives one drive command a step.
class VehicleUserController final : public Component {
public:
    Ref<Vehicle> vehicle;
    bool isMain = true;                 ///< takes the shared input
    Signal<VehiclesInputType> OnInput;  ///< what was applied in the step: the steering, then the drive
    float turnK = 0.3f;                 ///< the share of the steering left at top speed
    float horizontal = 0;               ///< raw; above 0 to the left
    float vertical = 0;                 ///< raw throttle
    float turn = 0;                     ///< smoothed, -1 to 1
    float speed = 0;                    ///< smoothed throttle
    float frontBrake = 0, backBrake = 0, forceAccelerate = 0;

    void StopControl();
    void SetVehicle(Ref<Vehicle> controlled) { vehicle = controlled; }

    COMPONENT(VehicleUserController,
              FIELDS(vehicle, isMain, turnK, horizontal, vertical, turn, speed, frontBrake, backBrake,
                     forceAccelerate),
              OPERATIONS(StopControl))

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void steer();
    void drive();
};

}  // namespace vesk
