#pragma once

#include "game/racingkit/vehicles/kit_vehicle.h"

namespace vesk::NOVK {

/// The kit's motorbike. Its body never falls over: only its chassis leans, for the eye.
class Motorbike_Controller final : public KitVehicle {
public:
    Ref<Node> frontWheelTransform, rearWheelTransform;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<Node> chassis, handlebars;
    float leanAmount = 60;  ///< degrees for each rad/s of turning
    float maxLeanAngle = 40, leanDamping = 2.5f;
    float lean = 0;  ///< degrees

    Motorbike_Controller();
    void replayLean(float angle);  ///< from now on the lean is a recording's

    DERIVED_COMPONENT(Motorbike_Controller, KitVehicle,
                      FIELDS(frontWheelTransform, rearWheelTransform, frontWheelCollider, rearWheelCollider,
                             chassis, handlebars, leanAmount, maxLeanAngle, leanDamping, lean))

private:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void LeanChassis();
    void stayUpright();

    bool replayed_ = false;
};

}  // namespace vesk::NOVK
