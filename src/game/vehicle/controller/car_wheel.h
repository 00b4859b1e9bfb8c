#pragma once

#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/ground_materials.h"

namespace vesk {

/// One wheel of a car. It grips and sinks as the ground under it says, and drives, steers and brakes as the
/// car says.
class KVT_WheelCollider final : public Component {
public:
    Ref<KVT_CarControllerV3> carController;
    Ref<Node> wheelModel;   ///< from the start on, a pivot that holds the model
    float camber = 0;       ///< degrees
    bool canSteer = false;  ///< although it is no front wheel
    float steeringMultiplier = 1;
    float sidewaysGrip = 1;  ///< multiplies the sideways curve; more at the rear keeps the tail in
    float minForwardStiffness = 0.75f, maxForwardStiffness = 1;  ///< bounds of the drifting grip
    float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;

    float RealSize = 0.3f;  ///< the true radius; the collider's is less by the ground's depth
    float tyreUpgrade = 0;  ///< added to every ground's grip
    float tractionHelpedSidewaysStiffness = 1;
    float wheelRPMToSpeed = 0;  ///< the tread's speed, roughly km/h
    float totalSlip = 0;        ///< eased, both ways together
    int groundIndex = ground::asphalt;

    WheelCollider& wheelCollider() const;
    Vec2 slip() const;  ///< forward and sideways; none in the air
    const KVT_GroundMaterials::GroundMaterialFrictions& groundEntry() const;
    bool skidding() const { return wheelCollider().isGrounded() && totalSlip > groundEntry().slip; }

    COMPONENT(KVT_WheelCollider, FIELDS(camber, canSteer, steeringMultiplier, sidewaysGrip,
                                        minForwardStiffness, maxForwardStiffness, minSidewaysStiffness,
                                        maxSidewaysStiffness, tyreUpgrade, totalSlip, groundIndex))

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

    bool isFront() const;
    bool isRear() const;
    void applyBehavior();
    void fitTyres();
    void grip();
    void fadeGripInSlide();
    float torqueShare() const;
    void drive();
    void steer();
    float wantedBrake() const;
    void brake();

    mutable Ref<WheelCollider> wheelCollider_;
    float timeInDirt_ = 0;
};

}  // namespace vesk
