#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/core/signal.h"
#include "engine/input/keys.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/template.h"

namespace vesk {

class Input;

/// A style of handling, laid over every car's own values. A pair is the least and the most.
struct BehaviorType {
    std::string behaviorName;
    bool steeringHelper = true, tractionHelper = true, ABS = true, ESP = true, TCS = true;
    bool applyExternalWheelFrictions = false;  ///< grip fades in a slide, for drifting
    bool applyRelativeTorque = false;          ///< gas swings the car the way it is steered
    Vec2 highSpeedSteerAngle{0, 40}, highSpeedSteerAngleAtspeed{0, 400};
    Vec2 steerHelperAngularVelStrength{0, 1}, steerHelperLinearVelStrength{0, 1},
        tractionHelperStrength{0, 1};
    float antiRollFrontHorizontalMinimum = 0, antiRollRearHorizontalMinimum = 0;
    float gearShiftingDelayMaximum = 1;
    float angularDrag = 0;
    FrictionCurve forwardFriction, sidewaysFriction;

    RECORD(BehaviorType,
           FIELDS(behaviorName, steeringHelper, tractionHelper, ABS, ESP, TCS, applyExternalWheelFrictions,
                  applyRelativeTorque, highSpeedSteerAngle, highSpeedSteerAngleAtspeed,
                  steerHelperAngularVelStrength, steerHelperLinearVelStrength, tractionHelperStrength,
                  antiRollFrontHorizontalMinimum, antiRollRearHorizontalMinimum, gearShiftingDelayMaximum,
                  angularDrag, forwardFriction, sidewaysFriction))
};

/// What all cars share, and the player's options for this run: `game().shared<KVT_Settings>()`. It starts
/// from `settings/KVT_Settings.yaml` at every launch.
struct KVT_Settings {
    enum class UrovenSl { Easy, Normal, Hard };
    enum class ControllerType { Keyboard, Mobile, XBox360One, Custom };
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };
    enum class Units { KMH, MPH };

    explicit KVT_Settings(Game& game);

    // Options.
    UrovenSl urovenSl = UrovenSl::Easy;  ///< the difficulty
    bool AutoCameraRD = false;           ///< the chase camera follows the driving direction
    bool shadowsP = true;
    bool useAutomaticGear = true, useGradualGas = false;
    bool dontUseAnyParticleEffects = false, dontUseSkidmarks = false;
    Units units = Units::KMH;

    // Handling.
    bool overrideBehavior = true;
    int behaviorSelectedIndex = 0;
    std::vector<BehaviorType> behaviorTypes;
    std::map<int, std::vector<float>> gearRatios;  ///< by the number of gears
    float maxAngularVelocity = 6;
    bool useFixedWheelColliders = true;  ///< a wheel weighs a tenth of its car
    bool dontUseChassisJoint = false;    ///< the body is leaned by hand, and keeps its own material
    bool runEngineAtAwake = false, autoReverse = false, autoReset = true;
    bool brakeReverses = false;  ///< turns off every car's `semiAutomaticGear`
    bool useTelemetry = false;

    // Controls.
    ControllerType controllerType = ControllerType::Keyboard;
    MobileController mobileController = MobileController::TouchScreen;
    float UIButtonSensitivity = 3, UIButtonGravity = 5, gyroSensitivity = 2;
    std::string verticalInput, horizontalInput, mouseXInput, mouseYInput;
    Key handbrakeKB{}, startEngineKB{}, lowBeamHeadlightsKB{}, highBeamHeadlightsKB{}, rightIndicatorKB{},
        leftIndicatorKB{}, hazardIndicatorKB{}, shiftGearUp{}, shiftGearDown{}, NGear{}, boostKB{},
        slowMotionKB{}, changeCameraKB{}, recordKB{}, playbackKB{}, lookBackKB{}, trailerAttachDetach{};
    std::string Xbox_horizontalInput, Xbox_triggerLeftInput, Xbox_triggerRightInput, Xbox_mouseXInput,
        Xbox_mouseYInput, Xbox_handbrakeKB, Xbox_startEngineKB, Xbox_lowBeamHeadlightsKB,
        Xbox_highBeamHeadlightsKB, Xbox_indicatorKB, Xbox_hazardIndicatorKB, Xbox_shiftGearUp,
        Xbox_shiftGearDown, Xbox_boostKB, Xbox_changeCameraKB, Xbox_lookBackKB, Xbox_trailerAttachDetach;
    float slowMotionScale = 0.2f;

    // Sounds.
    std::vector<Asset<AudioClip>> gearShiftingClips, blowoutClip;
    Asset<AudioClip> reversingClip, windClip, brakeClip, NOSClip, turboClip;
    bool useSharedAudioSources = true;  ///< a car's tyres have one source between them
    float maxGearShiftingSoundVolume = 0.25f, maxCrashSoundVolume = 1;
    float maxWindSoundVolume = 0.1f, maxBrakeSoundVolume = 0.1f;

    Asset<Template> contactParticles;
    std::vector<Asset<AudioClip>> crashClips;  ///< five grounds, then any number for the rest
    Asset<AudioClip> explosionClip;

    Signal<> OnMainControllerChanged, OnBehaviorChanged;

    const BehaviorType* selectedBehavior() const;  ///< none unless `overrideBehavior` is on
    /// On a desktop, goes over to the keyboard or the gamepad, whichever was touched last.
    void followDevice(const Input& input);

    RECORD(KVT_Settings,
           FIELDS(urovenSl, AutoCameraRD, shadowsP, useAutomaticGear, useGradualGas,
                  dontUseAnyParticleEffects, dontUseSkidmarks, units, overrideBehavior, behaviorSelectedIndex,
                  behaviorTypes, gearRatios, maxAngularVelocity, useFixedWheelColliders, dontUseChassisJoint,
                  runEngineAtAwake, autoReverse, autoReset, brakeReverses, useTelemetry),
           FIELDS(controllerType, mobileController, UIButtonSensitivity, UIButtonGravity, gyroSensitivity,
                  verticalInput, horizontalInput, mouseXInput, mouseYInput, handbrakeKB, startEngineKB,
                  lowBeamHeadlightsKB, highBeamHeadlightsKB, rightIndicatorKB, leftIndicatorKB,
                  hazardIndicatorKB, shiftGearUp, shiftGearDown, NGear, boostKB, slowMotionKB, changeCameraKB,
                  recordKB, playbackKB, lookBackKB, trailerAttachDetach, slowMotionScale),
           FIELDS(Xbox_horizontalInput, Xbox_triggerLeftInput, Xbox_triggerRightInput, Xbox_mouseXInput,
                  Xbox_mouseYInput, Xbox_handbrakeKB, Xbox_startEngineKB, Xbox_lowBeamHeadlightsKB,
                  Xbox_highBeamHeadlightsKB, Xbox_indicatorKB, Xbox_hazardIndicatorKB, Xbox_shiftGearUp,
                  Xbox_shiftGearDown, Xbox_boostKB, Xbox_changeCameraKB, Xbox_lookBackKB,
                  Xbox_trailerAttachDetach),
           FIELDS(gearShiftingClips, blowoutClip, reversingClip, windClip, brakeClip, NOSClip, turboClip,
                  useSharedAudioSources),
           FIELDS(contactParticles, crashClips, explosionClip),
           FIELDS(maxGearShiftingSoundVolume, maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume))
};

/// The nine cars: `game().shared<KVT_Vehicles>()`.
struct KVT_Vehicles {
    explicit KVT_Vehicles(Game& game);

    std::vector<std::string> vehicles;  ///< templates; car n is entry n - 1
    std::vector<float> baseGrip;        ///< what each car's own tyres add to every ground's grip
    std::vector<float> upgradeGrip;     ///< what each step of tyres adds
    float opponentGrip = 0;             ///< what each level of a computer driver adds

    RECORD(KVT_Vehicles, FIELDS(vehicles, baseGrip, upgradeGrip, opponentGrip))
};

}  // namespace vesk
