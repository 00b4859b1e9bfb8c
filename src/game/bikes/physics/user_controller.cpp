/*
 * Turns the rider's input into vehicle commands at each physics step. Raw values are smoothed into
 * turn and speed, then steer and drive each give the vehicle one command and report any input
 * through OnInput. The start and end of braking arrive separately, through signals connected in
 * onCreate.
 */
#include "game/bikes/physics/user_controller.h"

#include "engine/scene/game.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk {

using namespace Korvane;

namespace {

constexpr float deadZone = 0.1f;
constexpr float forcedAcceleration = 100;  // times the vehicle's acceleration
constexpr float smoothing = 10;            // per second

}  // namespace

void VehicleUserController::onCreate() {
    VehicleInputs& inputs = game().shared<VehicleInputs>();
    inputs.StartBreak.connect(*this, [this](bool isFront) {
        if (vehicle) vehicle->StartBrake(isFront);
    });
    inputs.EndBreak.connect(*this, [this](bool isFront) {
        if (vehicle) vehicle->EndBrake(isFront);
    });
    // The physics step uses the vehicle unchecked. SetVehicle alone does not switch the component
    // on again.
    if (!vehicle) setEnabled(false);
}

void VehicleUserController::StopControl() { vehicle->ForceStopControl(); }

void VehicleUserController::onPhysicsStep() {
    // Otherwise the fields keep what other code has put in them.
    if (isMain) {
        const VehicleInputs& inputs = game().shared<VehicleInputs>();
        horizontal = -inputs.steering;
        vertical = inputs.gas;
        frontBrake = inputs.frontBrake;
        backBrake = inputs.backBrake;
        forceAccelerate = inputs.forceAccelerate;
    }
    const float pace = clamp01(length(vehicle->body->velocity()) / vehicle->parameters.maxVelocityMPS);
    // With turnK at 0.3, full input gives 0.65 at half the top speed and 0.3 at top speed. The
    // division above needs a maxVelocityMPS over 0.
    const float wanted = std::clamp(horizontal * (1 + (turnK - 1) * pace), -1.f, 1.f);
    // A 0.02 s step closes a fifth of the gap; the clamp stops a long step from overshooting.
    turn += (wanted - turn) * clamp01(smoothing * dt());
    speed += (vertical - speed) * clamp01(smoothing * dt());
    steer();
    drive();
}

void VehicleUserController::steer() {
    if (std::abs(turn) <= deadZone) return vehicle->NormalizeSteering();
    vehicle->RotateSteering(turn);
    OnInput(turn < 0 ? VehiclesInputType::LeftSteering : VehiclesInputType::RightSteering);
}

// The order sets the priority: with the front brake at 0.5 and full gas, only the front brake
// acts.
void VehicleUserController::drive() {
    if (frontBrake > deadZone) {
        vehicle->FrontBrake(frontBrake);
        OnInput(VehiclesInputType::FrontBrake);
    } else if (backBrake > deadZone) {
        vehicle->BackBrake(backBrake);
        OnInput(VehiclesInputType::BackBrake);
    } else if (forceAccelerate > deadZone) {
        vehicle->ForceAccelerate(forcedAcceleration);
        OnInput(VehiclesInputType::ForceAccelerate);
    } else if (std::abs(speed) > deadZone) {
        vehicle->Accelerate(speed);
        OnInput(speed > 0 ? VehiclesInputType::Gas : VehiclesInputType::BackGas);
    } else {
        vehicle->SlowDown();
    }
}

}  // namespace vesk
