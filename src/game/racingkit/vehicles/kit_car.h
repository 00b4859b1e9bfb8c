#pragma once

#include "game/racingkit/vehicles/kit_vehicle.h"

namespace vesk::NOVK {

/// The kit's car: four wheels, a handbrake, anti-roll bars and a tail that the throttle swings round.
class Car_Controller final : public KitVehicle {
public:
    enum class Propulsion { RWD, FWD };

    Propulsion _propulsion = Propulsion::RWD;
    Ref<Node> FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel;
    Ref<WheelCollider> FL_WheelCollider, FR_WheelCollider, RL_WheelCollider, RR_WheelCollider;
    Ref<Node> steeringWheel;
    float handbrakeTourque = 6000;
    float maxReverseSpeed = 75;
    float antiRollAmount = 8000;  ///< N between a wheel that hangs and one pressed in

    DERIVED_COMPONENT(Car_Controller, KitVehicle,
                      FIELDS(_propulsion, FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel, FL_WheelCollider,
                             FR_WheelCollider, RL_WheelCollider, RR_WheelCollider, steeringWheel,
                             handbrakeTourque, maxReverseSpeed, antiRollAmount))

private:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    float handbrake() const override { return handbrakeInput; }
    void setUpForDrifting();
    void StabilizerBars();
};

}  // namespace vesk::NOVK
