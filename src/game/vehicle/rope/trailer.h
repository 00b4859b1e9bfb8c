#pragma once

#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// A trailer on wheels of its own. A rope ties it to its car, or else its own joint does.
class KVT_TruckTrailer final : public Component {
public:
    struct TrailerWheel {
        Ref<WheelCollider> wheelCollider;
        Ref<Node> wheelModel;
        RECORD(TrailerWheel, FIELDS(wheelCollider, wheelModel))
    };
    struct JointRestrictions {
        using Motion = ConfigurableJoint::Motion;
        Motion motionX{}, motionY{}, motionZ{}, angularMotionX{}, angularMotionY{}, angularMotionZ{};
        RECORD(JointRestrictions,
               FIELDS(motionX, motionY, motionZ, angularMotionX, angularMotionY, angularMotionZ))
    };

    Ref<KVT_CarControllerV3> carController;
    Ref<Node> COM;
    std::vector<TrailerWheel> trailerWheels;
    float antiRoll = 20000;  ///< N
    JointRestrictions jointRestrictions;

    void AttachTrailer(Ref<KVT_CarControllerV3> car);
    void DetachTrailer();

    COMPONENT(KVT_TruckTrailer, FIELDS(carController, COM, trailerWheels, antiRoll, jointRestrictions),
              OPERATIONS(AttachTrailer, DetachTrailer))

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void hitch(Ref<RigidBody> body, const JointRestrictions& motions);

    Ref<RigidBody> rigid_;
    std::vector<Ref<WheelCollider>> leftWheels_, rightWheels_;
};

/// A trigger on a hitch. When a car's meets a trailer's, the two are coupled.
class KVT_TrailerAttachPoint final : public Component {
public:
    void onTriggerEnter(Collider& other) override;

    COMPONENT(KVT_TrailerAttachPoint)
};

}  // namespace vesk
