#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"

namespace vesk::NOVK {

class Wheels;

inline constexpr float mphPerMs = 2.237f;

/// What the kit's car and motorbike share: an arcade drive with gears for show, slipstream and nitro.
class KitVehicle : public Component {
public:
    enum class SpeedUnit { MPH, KPH };

    // Inputs, from 0 to 1; steering from -1 to 1. At rest the brake reverses.
    float motorInput = 0, brakeInput = 0, steerInput = 0;
    float handbrakeInput = 0;  ///< a motorbike has none
    bool usingNitro = false;
    bool controllable = false;

    // Speeds are in `_speedUnit`, torques in N·m for each driven wheel, and forces in N.
    SpeedUnit _speedUnit = SpeedUnit::MPH;
    float engineTorque = 800, brakeTorque = 2000;
    float boost = 100, brakeForce = 15000;  ///< on the body, beside what the wheels do
    float topSpeed = 150;
    float maxSteerAngle = 30;
    int numberOfGears = 6;
    Vec3 centerOfMass;
    float downforce = 50;      ///< for each m/s
    float steerHelper = 0.8f;  ///< how far the path turns with the nose, whatever the tyres say
    float traction = 0.5f;     ///< more sideways grip for the driven wheels
    float forwardSlipLimit = 0.4f, sidewaySlipLimit = 0.35f;  ///< from which a tyre smokes

    bool enableSlipstream = false;
    float slipstreamRayHeight = 0, slipstreamRayLength = 20;
    float slipstreamStrength = 2.5f;  ///< m/s²

    bool enableNitro = false;
    float nitroStrength = 5;  ///< m/s²
    float nitroAddedSpeed = 20;
    float addedNitroSpeed = 25;  ///< not read
    float nitroCapacity = 1;
    float nitroRegenerationRate = 0.1f, nitroDepletionRate = 0.25f;  ///< of the capacity, a second
    Ref<Node> nitroGroup;                                            ///< its children are the flames
    Ref<Node> brakelightGroup;

    Ref<AudioSource> engineAudioSource, nitroAudioSource;
    Asset<AudioClip> engineSound, nitroSound;
    std::vector<Asset<AudioClip>> crashSounds;

    float currentSpeed = 0;  ///< a whole number
    float speedLimit = 0;
    int currentGear = 1;
    bool reversing = false, onPenaltySurface = false;
    bool drifting = false;  ///< the rear tyres slide sideways past their limit

    void onCollisionEnter(const Collision& collision) override;

    COMPONENT(KitVehicle,
              FIELDS(motorInput, brakeInput, steerInput, handbrakeInput, usingNitro, controllable, _speedUnit,
                     engineTorque, brakeTorque, boost, brakeForce, topSpeed, maxSteerAngle, numberOfGears,
                     centerOfMass, downforce, steerHelper, traction, forwardSlipLimit, sidewaySlipLimit),
              FIELDS(enableSlipstream, slipstreamRayHeight, slipstreamRayLength, slipstreamStrength,
                     enableNitro, nitroStrength, nitroAddedSpeed, addedNitroSpeed, nitroCapacity,
                     nitroRegenerationRate, nitroDepletionRate, nitroGroup, brakelightGroup, currentSpeed,
                     currentGear, reversing, onPenaltySurface, drifting),
              FIELDS(engineAudioSource, nitroAudioSource, engineSound, nitroSound, crashSounds))

protected:
    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Node> model;
        bool steered = false, driven = false;
        Ref<Wheels> tyre;
    };
    /// How the two kinds differ, beside their wheels.
    struct Build {
        float wheelMass, spring, damper;
        float reverseSpeed;
        float halfLockAt;   ///< the multiple of the top speed at which the steering lock has halved
        float helperShare;  ///< of `steerHelper`
        int gearWheel;      ///< the one that must roll forward for a shift up
    };

    void setUp(std::vector<Wheel> wheels, const Build& build);
    void onUpdate() override;
    void onPhysicsStep() override;
    virtual float handbrake() const { return 0; }

    Ref<RigidBody> rigid_;
    std::vector<Wheel> wheels_;

private:
    void SetupGears();
    void ShiftGears();
    void WheelSpin();
    float perMs() const { return _speedUnit == SpeedUnit::MPH ? mphPerMs : kmhPerMs; }

    void Drive();
    void Brake();
    void SteerHelper();
    void Slipstream();
    void Nitro();
    void SpeedLimiter();
    void setMotorTorque(float torque);

    // vehicle_sounds.cpp
    void SetupAudio();
    void EngineSound();
    void soundNitro(bool burning);

    Build build_{};
    std::vector<float> gearSpeeds_;
    float topspeedCache_ = 0;
    float currentRotation_ = 0;  // the heading a step ago
};

}  // namespace vesk::NOVK
