#pragma once

#include "engine/core/curve.h"
#include "engine/core/signal.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace vesk {

class KVT_CarControllerV3;
class KVT_WheelCollider;
struct KVT_Settings;

/// What any car announces: `game().shared<CarEvents>()`.
struct CarEvents {
    Signal<KVT_CarControllerV3&> OnKVTPlayerSpawned, OnKVTPlayerDestroyed;
    Signal<KVT_CarControllerV3&> OnKVTAISpawned, OnKVTAIDestroyed;
    Signal<KVT_CarControllerV3&, const Collision&> OnKVTPlayerCollision;
};

/// A drivable car. It turns gas, brake, steering and handbrake into revs, gears and clutch, which its wheels
/// then turn into torque. People and computer drivers write the same inputs.
class KVT_CarControllerV3 final : public Component {
public:
    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };
    enum class IndicatorsOn { Off, Right, Left, All };
    /// How often the wheels would be solved in a step, below and above a speed.
    struct VehicleSubsteps {
        float speedThreshold = 10;  ///< m/s
        int stepsBelowThreshold = 5, stepsAboveThreshold = 5;
        RECORD(VehicleSubsteps, FIELDS(speedThreshold, stepsBelowThreshold, stepsAboveThreshold))
    };
    struct Gear {
        float maxRatio = 0;
        int maxSpeed = 0, targetSpeedForNextGear = 0;  ///< km/h
        Curve torqueCurve;                             ///< the torque's multiplier by the wheels' km/h
    };

    // Parts.
    Ref<RigidBody> rigid;
    Ref<Node> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
        RearRightWheelTransform;
    Ref<KVT_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
    Ref<KVT_WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<KVT_WheelCollider>> allWheelColliders, ExtraRearWheelsCollider;
    std::vector<Ref<Node>> ExtraRearWheelsTransform;
    Ref<Node> COM;  ///< marks the centre of mass
    Ref<Node> chassis;
    Ref<Node> allContactParticles;
    Ref<Node> SteeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringWheelAngleMultiplier = 3;
    Ref<Component> attachedTrailer;  ///< it receives `DetachTrailer`

    // Inputs, from 0 to 1; steering from -1 to 1.
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0;
    float clutchInput = 0, idleInput = 0, fuelInput = 0;
    bool canControl = true;
    bool externalController = false;  ///< a computer driver, a replay or the network writes the inputs
    bool permanentGas = false;

    // Engine.
    WheelType wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100;  ///< the rear axle's percentage, with `BIASED`
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    float engineTorque = 150,
          brakeTorque = 2000;  ///< N·m for each wheel; the engine's goes through the gears
    float finalRatio = 3.23f;
    float maxspeed = 220;  ///< km/h; the gears are spread over it
    float minEngineRPM = 1000, maxEngineRPM = 7000;
    float engineInertia = 1;  ///< hundreds of rpm a step
    bool useRevLimiter = true, useExhaustFlame = true;
    bool engineRunning = false, cutGas = false, isSleeping = false;
    float rawEngineRPM = 0, engineRPM = 0;
    float speed = 0;  ///< km/h
    bool useFuelConsumption = false, useEngineHeat = false;
    float fuelTankCapacity = 62, fuelTank = 62, fuelConsumptionRate = 0.1f;
    float engineHeat = 15, engineCoolingWaterThreshold = 60, engineHeatRate = 1, engineCoolRate = 1;
    bool useNOS = false, useTurbo = false;
    float turboBoost = 0;  ///< up to 30
    float NoS = 100, NoSConsumption = 25, NoSRegenerateTime = 10;

    // Gearbox.
    std::vector<Gear> gears;
    bool autoGenerateGearCurves = true;  ///< without, the gears have no torque curves
    bool autoGenerateTargetSpeedsForChangingGear = true;
    int totalGears = 6, currentGear = 0;
    int direction = 1;                    ///< 1 forward, -1 reverse, 0 neutral
    float gearShiftingDelay = 0.35f;      ///< seconds
    float gearShiftingThreshold = 0.75f;  ///< the share of a gear's speed at which the next is taken
    float clutchInertia = 0.25f;
    bool useClutchMarginAtFirstGear = true;
    bool semiAutomaticGear = true;  ///< it shifts up and down by itself, but never into reverse
    bool canGoReverseNow = false, changingGear = false;
    bool NGear = false;  ///< neutral
    float launched = 0;  ///< rises to 1 over a second of gas

    // Steering and body.
    float steerAngle = 40;  ///< the lock, in degrees; it narrows with speed
    float highspeedsteerAngle = 3, highspeedsteerAngleAtspeed = 200;
    float steeringSensitivity = 5;
    float antiRollFrontHorizontal = 1000, antiRollRearHorizontal = 1000, antiRollVertical = 0;  ///< N
    float downForce = 25;  ///< N for each km/h
    float chassisVerticalLean = 4, chassisHorizontalLean = 4;

    // Driving aids.
    bool ABS = true, TCS = true, ESP = true;
    bool steeringHelper = true, tractionHelper = true, angularDragHelper = false, applyCounterSteering = true;
    float ABSThreshold = 0.35f, TCSThreshold = 0.5f, TCSStrength = 1, ESPThreshold = 0.25f,
          ESPStrength = 0.5f;
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;
    float tractionHelperStrength = 0.1f, angularDragHelperStrength = 0.1f, counterSteeringFactor = 0.5f;
    bool ABSAct = false, TCSAct = false, ESPAct = false;
    bool underSteering = false, overSteering = false, driftingNow = false;
    float driftAngle = 0, frontSlip = 0, rearSlip = 0;

    // Lights.
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0;

    /// Not read: the physics solves every body, wheels included, four times a step.
    VehicleSubsteps configureVehicleSubsteps;

    // Damage.
    bool useDamage = true;
    bool isCarChase = false;          ///< a hit by the pursuer ends the level
    float minimumCollisionForce = 1;  ///< m/s
    int maximumContactSparkle = 5;    ///< spark emitters, which take turns
    float povrezdenie = 0;            ///< the damage taken
    float stamina = 0;                ///< the damage that it can take
    LayerMask damageFilter;
    float resetTime = 0;  ///< seconds spent rolled over
    bool exploded = false;

    Signal<> onEngineStarting, onGearChanging;

    // The inputs as the drive sees them. Where the brake reverses, the pedals swap in reverse.
    float effectiveGas() const;
    float effectiveBrake() const;
    float effectiveBoost() const;
    float effectiveSteer() const;
    bool automaticGear() const;
    bool burningNOS() const;
    std::string gearName() const;  ///< as the dashboard shows it

    void StartEngine() { StartEngine(false); }
    void StartEngine(bool instantly);
    void KillEngine();
    void KillOrStartEngine() { SetEngine(!engineRunning); }
    void SetEngine(bool on) { on ? StartEngine() : KillEngine(); }
    void SetCanControl(bool on) { canControl = on; }
    void ChangeGear(int gear);  ///< -1 is reverse; it takes `gearShiftingDelay`
    void GearShiftUp();
    void GearShiftDown();
    void DetachTrailer();
    Sequence VZR(bool takeCamera);  ///< it blows up, once

    void onCollisionEnter(const Collision& collision) override;

    /// Turns this model from now on, starting from the way it stands.
    void takeSteeringWheel(Node& wheel);

    COMPONENT(KVT_CarControllerV3,
              FIELDS(FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                     RearRightWheelTransform, FrontLeftWheelCollider, FrontRightWheelCollider,
                     RearLeftWheelCollider, RearRightWheelCollider, ExtraRearWheelsCollider,
                     ExtraRearWheelsTransform, COM, chassis, SteeringWheel, steeringWheelRotateAround,
                     steeringWheelAngleMultiplier),
              FIELDS(gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, canControl,
                     externalController, permanentGas),
              FIELDS(wheelTypeChoise, biasedWheelTorque, applyEngineTorqueToExtraRearWheelColliders,
                     engineTorque, brakeTorque, finalRatio, maxspeed, minEngineRPM, maxEngineRPM,
                     engineInertia, useRevLimiter, useExhaustFlame, engineRunning, isSleeping, engineRPM,
                     speed, useFuelConsumption, useEngineHeat, fuelTankCapacity, fuelTank,
                     fuelConsumptionRate, engineHeat, engineCoolingWaterThreshold, engineHeatRate,
                     engineCoolRate, useNOS, useTurbo, NoS, NoSConsumption),
              FIELDS(autoGenerateGearCurves, autoGenerateTargetSpeedsForChangingGear, totalGears, currentGear,
                     direction, gearShiftingDelay, gearShiftingThreshold, clutchInertia,
                     useClutchMarginAtFirstGear, semiAutomaticGear, NGear),
              FIELDS(steerAngle, highspeedsteerAngle, highspeedsteerAngleAtspeed, steeringSensitivity,
                     antiRollFrontHorizontal, antiRollRearHorizontal, antiRollVertical, downForce,
                     chassisVerticalLean, chassisHorizontalLean),
              FIELDS(ABS, TCS, ESP, steeringHelper, tractionHelper, angularDragHelper, applyCounterSteering,
                     ABSThreshold, TCSThreshold, TCSStrength, ESPThreshold, ESPStrength,
                     steerHelperLinearVelStrength, steerHelperAngularVelStrength, tractionHelperStrength,
                     angularDragHelperStrength, counterSteeringFactor),
              FIELDS(lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsOn, useDamage, isCarChase,
                     configureVehicleSubsteps, minimumCollisionForce, maximumContactSparkle, povrezdenie,
                     stamina, damageFilter, resetTime, exploded),
              OPERATIONS(KillEngine, KillOrStartEngine, SetEngine, SetCanControl, ChangeGear, GearShiftUp,
                         GearShiftDown, DetachTrailer, VZR))

private:
    // car.cpp
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    Sequence announce();
    void applyBehavior();
    void turnSteeringWheel();
    bool pedalsSwapped() const;
    /// Whether the car may be driven now; once the scene is decided, no longer by the player's keys.
    bool controlled() const;
    bool fullyAutomatic() const { return automaticGear() && !semiAutomaticGear; }

    // car_keys.cpp
    void readControls();

    // engine.cpp
    void runEngine();
    void runTurboAndNOS();
    void useFuelAndHeat();

    // gearbox.cpp
    void buildGears();
    void allowReverse();
    void chooseDirection();
    void chooseGear();
    void workClutch();

    // driving_aids.cpp
    void applyAids();
    void helpSteering();
    void helpTraction();

    // damage.cpp
    void updateDamage();
    void throwSparks(Vec3 point);
    void takeDamage(const Collision& collision);
    void playCrash(const Collision& collision);

    // explosion.cpp
    bool isPlayers() const;
    void blowUp();
    void throwDriver(Vec3 position);
    Sequence CarChaseEnd();

    const KVT_Settings* settings_ = nullptr;
    Quat orgSteeringWheelRot_;
    float easedClutch_ = 0;
    float orgSteerAngle_ = 0, orgMaxSpeed_ = 0, orgGearShiftingThreshold_ = 0;
    float velocityYaw_ = 0, oldRotation_ = 0;  // degrees
};

}  // namespace vesk
