#pragma once

#include "engine/physics/physic_material.h"
#include "engine/scene/template.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// A car's bodywork: it rides on a body of its own, sprung on the car's, or else it is leaned by hand; and
/// how much it snags on things goes by the difficulty.
class KVT_Chassis final : public Component {
public:
    Ref<RigidBody> jointBody;  ///< that it rides on, unless it is leaned by hand

    COMPONENT(KVT_Chassis, FIELDS(jointBody))

private:
    void onStart() override;
    void onEnable() override;
    void onPhysicsStep() override;

    Node& gatherColliders(const Asset<PhysicMaterial>& material);
    void rideOnJoint(const Template& joint, Node& colliders);
    Sequence ReEnable();

    Ref<KVT_CarControllerV3> car_;
    float verticalLean_ = 0, horizontalLean_ = 0;  // degrees
};

}  // namespace vesk
