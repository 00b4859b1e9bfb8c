/*
 * Turns the shared vehicle drive into a four-wheeled car. onStart hands the wheels and their
 * tuning to setUp, once a drift race has had its say on the propulsion. Later updates run the base
 * class first and then add the car's own part: drift and penalty flags in a frame; anti-roll,
 * handbrake and steering wheel in a physics step.
 */
#include "game/racingkit/vehicles/kit_car.h"

#include "engine/scene/game.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/vehicles/wheels.h"
#include "game/vehicle/controller/anti_roll.h"

namespace vesk::NOVK {
namespace {

constexpr float yawAssist = 5000;  // N·m at full lock and throttle

}  // namespace

void Car_Controller::onStart() {
    if (const auto race = scene().find<RaceRules>(); race && race->_raceType == RaceType::Drift)
        setUpForDrifting();
    // Read only after setUpForDrifting, which may change it; the wheels keep this choice from here
    // on.
    const bool front = _propulsion == Propulsion::FWD;
    // onUpdate takes the rear tyres by index, 2 and 3, so this order counts.
    setUp({{FL_WheelCollider, FL_Wheel, true, front},
           {FR_WheelCollider, FR_Wheel, true, front},
           {RL_WheelCollider, RL_Wheel, false, !front},
           {RR_WheelCollider, RR_Wheel, false, !front}},
          {.wheelMass = 50,
           .spring = 25000,
           .damper = 2000,
           .reverseSpeed = maxReverseSpeed,
           .halfLockAt = 2,
           .helperShare = 0.5f,
           .gearWheel = 0});
}

void Car_Controller::setUpForDrifting() {
    steerHelper = traction = 0;
    if (std::exchange(_propulsion, Propulsion::RWD) == Propulsion::FWD)
        log().info("Setting propulsion to RWD for the drift race");
}

void Car_Controller::onUpdate() {
    KitVehicle::onUpdate();
    const Wheels &rearLeft = *wheels_[2].tyre, &rearRight = *wheels_[3].tyre;
    drifting = rearLeft.slip().y > sidewaySlipLimit;
    onPenaltySurface = rearRight.wheelOnPenaltySurface;
}

void Car_Controller::onPhysicsStep() {
    KitVehicle::onPhysicsStep();
    StabilizerBars();
    if (!controllable) return;
    // Must follow the base step, whose Brake has just rewritten the torque of every wheel. Letting
    // go needs no code for the same reason: the next step writes over it.
    if (handbrakeInput > 0)
        RL_WheelCollider->brakeTorque = RR_WheelCollider->brakeTorque = handbrakeInput * handbrakeTourque;
    if (!steeringWheel) return;
    const Quat turned = node().rotation() * fromEuler({10, 0, -2 * FL_WheelCollider->steerAngle});
    steeringWheel->setRotation(slerp(steeringWheel->rotation(), turned, 5 * dt()));
}

void Car_Controller::StabilizerBars() {
    resistRoll(*rigid_, *FL_WheelCollider, *FR_WheelCollider, antiRollAmount);
    resistRoll(*rigid_, *RL_WheelCollider, *RR_WheelCollider, antiRollAmount);
    // Half steering at half throttle gives 0.5 * 0.5 * 5000 = 1250 N·m, and no throttle gives
    // none.
    if (RL_WheelCollider->isGrounded() && currentSpeed > 5)
        rigid_->addRelativeTorque(axis::up * (steerInput * motorInput * yawAssist));
}

}  // namespace vesk::NOVK
