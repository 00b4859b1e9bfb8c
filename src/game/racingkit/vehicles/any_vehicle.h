#pragma once

#include "engine/physics/rigid_body.h"

namespace vesk {
class KVT_CarControllerV3;
}

namespace vesk::NOVK {

class KitVehicle;

struct DrivingInputs {
    float throttle = 0, brake = 0, handbrake = 0;  ///< 0 to 1
    float steer = 0;                               ///< -1 to 1
};

/// Whatever a racer drives: the kit's car, its motorbike, or one of the career's cars.
class AnyVehicle {
public:
    AnyVehicle() = default;
    explicit AnyVehicle(const Node& racer);

    Ref<KitVehicle> kit;
    Ref<KVT_CarControllerV3> career;
    Ref<RigidBody> body;

    // In the vehicle's own unit.
    float speed() const;
    float topSpeed() const;
    std::string_view speedUnit() const;
    int gear() const;  ///< from 1

    DrivingInputs inputs() const;
    void drive(const DrivingInputs& inputs) const;
    void setControllable(bool controllable) const;
};

/// The vehicle that a collider belongs to, unless others are driving through it just now.
Ref<Node> solidVehicle(const Collider& collider);

/// The unit in which speed traps are reported.
std::string_view speedTrapUnit(Game& game);

}  // namespace vesk::NOVK
