/*
 * Copies a vehicle's motion, pose, inputs and lean into a plain value, and puts such a value back
 * onto a vehicle.
 */
#include "game/racingkit/replay/vehicle_state.h"

#include "game/racingkit/vehicles/motorbike.h"

namespace vesk::NOVK {

VehicleState VehicleState::of(const AnyVehicle& vehicle) {
    const RigidBody& body = *vehicle.body;
    const auto bike = body.node().get<Motorbike_Controller>();
    // Without a Motorbike_Controller the lean is kept as 0, and applyTo() then has nothing to
    // lean.
    return {body.position(), body.velocity(),  body.angularVelocity(),
            body.rotation(), vehicle.inputs(), bike ? bike->lean : 0};
}

void VehicleState::applyTo(const AnyVehicle& vehicle, bool normalSpeed) const {
    RigidBody& body = *vehicle.body;
    // Only at normal speed does physics move the body on from the pose set below.
    body.isKinematic = !normalSpeed;
    body.node().setPose(Position, Rotation);
    body.setVelocity(Velocity);
    body.setAngularVelocity(AngularVelocity);
    vehicle.drive(inputs);
    if (const auto bike = body.node().get<Motorbike_Controller>()) bike->replayLean(lean);
}

}  // namespace vesk::NOVK
