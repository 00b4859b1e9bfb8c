#pragma once

#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

/// A vehicle in one physics step, as replays and ghosts keep it.
struct VehicleState {
    Vec3 Position, Velocity, AngularVelocity;
    Quat Rotation;
    DrivingInputs inputs;
    float lean = 0;  ///< degrees, of a motorbike's chassis

    static VehicleState of(const AnyVehicle& vehicle);
    /// At normal speed the vehicle rolls on from here through the step, so wheels turn and engines sound.
    void applyTo(const AnyVehicle& vehicle, bool normalSpeed) const;
};

}  // namespace vesk::NOVK
