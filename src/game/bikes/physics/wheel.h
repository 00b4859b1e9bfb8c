#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/bikes/physics/steering.h"

namespace vesk {

class Absorber;
class Vehicle;

/// A wheel of a jointed vehicle: its own body on an axle hinge whose motor drives or brakes it, and a
/// visible wheel that follows the suspension and spins with the body.
class Wheel final : public Component {
public:
    struct Parameters {
        std::string name;
        bool useMotor = false;  ///< a driven wheel
        bool useBrake = false;  ///< a braked wheel
        float mass = 0, deltaThickness = 0, deltaRadius = 0;
        Asset<PhysicMaterial> physicMaterial;
        bool operator==(const Parameters& other) const;
        RECORD(Parameters,
               FIELDS(name, useMotor, useBrake, mass, deltaThickness, deltaRadius, physicMaterial))
    };

    Ref<RigidBody> body;      ///< its node's scale is the wheel's diameter
    Ref<RigidBody> turnBody;  ///< a front wheel's knuckle, or none
    Ref<Collider> bodyCollider;
    Ref<HingeJoint> joint;         ///< the axle
    Ref<HingeJoint> turnJoint;     ///< a front wheel's steering joint, or none
    Ref<RigidBody> connectedBody;  ///< what it hangs on; with none its picture stays where it is
    Ref<Steering> steering;        ///< set on front wheels alone
    Ref<Absorber> lineralDamper;   ///< with one, the picture is aimed along the handlebar
    Parameters parameters;
    float steeringOldRotation = 0;  ///< degrees
    Ref<Node> wheelPivot;           ///< the picture's pivot, this node's parent
    float radius = 0;               ///< m
    float maxVelocityMPS = 0;       ///< m/s
    float velocityMPS = 0;          ///< m/s over the ground; below 0 backwards
    float oldVelocityMPS = 0;
    float horsepower = 0;            ///< its share of the engine
    float newtonMeterPerSecond = 0;  ///< W
    float tractionForce = 0;         ///< N
    Vec3 localPosition;              ///< of the pivot, in the suspension node's unscaled frame
    Ref<Node> absorber;              ///< the suspension node that the pivot follows
    Ref<Node> root;
    Ref<Vehicle> vehicle;

    bool front() const { return static_cast<bool>(steering); }
    void StartBrake();
    void EndBrake();
    void Brake(float velocity);
    void SetVelocityInMPS(float velocity);
    void StopControl();
    void UpdateSteeringParameters();

    COMPONENT(Wheel,
              FIELDS(body, turnBody, bodyCollider, joint, turnJoint, connectedBody, steering, lineralDamper,
                     parameters, radius, maxVelocityMPS, velocityMPS, horsepower, tractionForce,
                     localPosition, absorber),
              OPERATIONS(StartBrake, EndBrake, StopControl))

private:
    void onEnable() override;
    void onPhysicsStep() override;
    void setMotor();
    void follow();
    void aim(Node& pivot);

    bool subscribed_ = false;
};

}  // namespace vesk
