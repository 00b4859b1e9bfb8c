#pragma once

#include "engine/core/signal.h"
#include "game/bikes/physics/absorbers.h"
#include "game/bikes/physics/wheel.h"

namespace vesk {

class VehicleUserController;

/// A jointed two-wheeler or quad: a chassis body whose wheels are bodies of their own on motored hinges. Grip
/// comes from the wheels' contacts, helped by a sideways force and by damping of roll and yaw.
class Vehicle : public Component {
public:
    struct Parameters {
        float maxVelocityMPS = 0;  ///< m/s
        float acceleration = 0;    ///< m/s a second
        float horsepower = 0;      ///< the engine's, shared among the driven wheels
        float mass = 0;            ///< kg, for setting up alone
        bool operator==(const Parameters&) const = default;
        RECORD(Parameters, FIELDS(maxVelocityMPS, acceleration, horsepower, mass))
    };

    bool initialized = false;
    Ref<RigidBody> body;
    Ref<Collider> bodyCollider;
    Ref<Node> centerOfMass;  ///< its local position is the chassis's centre of mass
    Parameters parameters, oldParameters;
    Signal<> OnUpdade;  ///< each frame, after its updates
    Ref<VehicleUserController> vehicleController;
    Steering::Parameters steeringParameter;
    std::vector<Wheel::Parameters> wheelsParameters;  ///< in the order of `wheels`
    Ref<Steering> steering;
    std::vector<Ref<Wheel>> wheels;
    float velocityMPS = 0;       ///< the drive speed asked for; below 0 backwards
    float brakeVelocityMPS = 0;  ///< held for the driven wheels while the other axle brakes

    // The rider's commands, once a physics step.
    void Accelerate(float unitSpeed);
    void ForceAccelerate(float force);
    void SlowDown();
    void FrontBrake(float value01);
    void BackBrake(float value01);
    void StartBrake(bool isFront);
    void EndBrake(bool isFront);
    void RotateSteering(float unitSpeed) { steering->Rotate(unitSpeed); }
    void NormalizeSteering() { steering->Normalize(); }
    void StopControl();
    void ForceStopControl();

    // Setting up: hands the records above to the handlebar, the wheels and the suspension.
    void SetSteering();
    void SetWheels();
    virtual void SetAbsorbers() = 0;
    virtual void UpdateAbsorbers() = 0;

    COMPONENT(Vehicle,
              FIELDS(initialized, body, bodyCollider, centerOfMass, parameters, vehicleController,
                     steeringParameter, wheelsParameters, steering, wheels, velocityMPS, brakeVelocityMPS),
              OPERATIONS(StopControl, ForceStopControl, SetSteering, SetWheels))

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onLateUpdate() override { OnUpdade(); }

private:
    void clampVelocity();
    void driveWheels(float velocity);
    void brakeAxle(float value01);
    void easeHeldSpeed();
    void enableParts(bool enable);
    void grip();
};

/// The one kind of jointed vehicle, for bikes and quads alike: its suspension is of swing arms.
class QuadBike final : public Vehicle {
public:
    std::vector<AngularAbsorber::Parameters> angularAbsorbersParameters;
    std::vector<Ref<AngularAbsorber>> angularAbsorbers;

    void SetAbsorbers() override { SetAngularAbsorbers(); }
    void UpdateAbsorbers() override { UpdateAngularAbsorbers(); }
    void SetAngularAbsorbers();
    void UpdateAngularAbsorbers();

    DERIVED_COMPONENT(QuadBike, Vehicle, FIELDS(angularAbsorbersParameters, angularAbsorbers))
};

/// The node of the vehicle that `node` belongs to, or the top of its tree when it is on none. A vehicle need
/// not stand at the top: a scene may group its vehicles.
Node& vehicleRoot(Node& node);

}  // namespace vesk
