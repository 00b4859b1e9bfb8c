#pragma once

#include "game/vehicle/controller/car.h"

namespace vesk {

/// Someone by the track who, once knocked over, gets up and walks clear of the car.
class CharacterMovementController final : public Component {
public:
    bool grounded = false;  ///< has been knocked over
    bool walk = false;
    Vec3 Direction;  ///< m/s

    COMPONENT(CharacterMovementController, FIELDS(grounded, walk, Direction))

private:
    void onCollisionEnter(const Collision&) override;
    void onPhysicsStep() override;
    void change(const std::string& state, bool walking);

    Ref<Node> playerCar;
};

/// A shadow that sways while the player's car stands still.
class TranslateShadow final : public Component {
public:
    float leftLimit = 0, rightLimit = 2.5f;  ///< of its local x
    float speed = 2;
    Ref<KVT_CarControllerV3> playerCar;  ///< by default the player's

    COMPONENT(TranslateShadow, FIELDS(leftLimit, rightLimit, speed, playerCar))

private:
    void onUpdate() override;

    float direction = 1;
};

}  // namespace vesk
