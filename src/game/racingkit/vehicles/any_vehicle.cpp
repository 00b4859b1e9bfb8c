/*
 * Gives the race code one way to read and steer a racer's vehicle, whichever of two controllers
 * its node carries. The constructor looks both up, and each later call goes by which reference is
 * set. Reads prefer the kit's and fall back to the career's, then to zeros or an empty unit;
 * writes go to whichever are present.
 */
#include "game/racingkit/vehicles/any_vehicle.h"

#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/layers.h"
#include "game/racingkit/vehicles/kit_vehicle.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk::NOVK {

AnyVehicle::AnyVehicle(const Node& racer)
    : kit(racer.get<KitVehicle>()), career(racer.get<KVT_CarControllerV3>()), body(racer.get<RigidBody>()) {}

float AnyVehicle::speed() const { return kit ? kit->currentSpeed : career ? career->speed : 0; }

float AnyVehicle::topSpeed() const { return kit ? kit->topSpeed : career ? career->maxspeed : 0; }

std::string_view AnyVehicle::speedUnit() const {
    return kit ? enumName(kit->_speedUnit) : career ? speedTrapUnit(career->game()) : "";
}

// The career's gear is shifted by one to match the kit's, which start at 1: its 0 reads as 1 here.
int AnyVehicle::gear() const { return kit ? kit->currentGear : career ? career->currentGear + 1 : 0; }

DrivingInputs AnyVehicle::inputs() const {
    if (kit) return {kit->motorInput, kit->brakeInput, kit->handbrakeInput, kit->steerInput};
    if (career) return {career->gasInput, career->brakeInput, career->handbrakeInput, career->steerInput};
    return {};
}

void AnyVehicle::drive(const DrivingInputs& inputs) const {
    // The two controllers name the throttle differently, so it comes in as a reference of its own.
    const auto write = [&](auto& vehicle, float& throttle) {
        throttle = inputs.throttle;
        vehicle.brakeInput = inputs.brake;
        vehicle.handbrakeInput = inputs.handbrake;
        vehicle.steerInput = inputs.steer;
    };
    if (kit) write(*kit, kit->motorInput);
    if (career) write(*career, career->gasInput);
}

void AnyVehicle::setControllable(bool controllable) const {
    if (kit) kit->controllable = controllable;
    if (career) career->canControl = controllable;
}

std::string_view speedTrapUnit(Game& game) { return enumName(game.shared<KVT_Settings>().units); }

Ref<Node> solidVehicle(const Collider& collider) {
    Node& root = collider.node().root();
    const AnyVehicle vehicle(root);
    // The layer is that of the collider's own node, not the root's, so it is judged collider by
    // collider.
    const bool passing = collider.node().layer == layerNamed(collider.resources(), "IgnoreCollision");
    return (vehicle.kit || vehicle.career) && !passing ? &root : nullptr;
}

}  // namespace vesk::NOVK
