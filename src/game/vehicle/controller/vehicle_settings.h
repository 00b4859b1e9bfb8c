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
    // The least and the most that each car's own value is held to.
    float highSpeedSteerAngleMinimum = 0, highSpeedSteerAngleMaximum = 40;
    float highSpeedSteerAngleAtspeedMinimum = 0, highSpeedSteerAngleAtspeedMaximum = 400;
    float steerHelperAngularVelStrengthMinimum = 0, steerHelperAngularVelStrengthMaximum = 1;
    float steerHelperLinearVelStrengthMinimum = 0, steerHelperLinearVelStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0, tractionHelperStrengthMaximum = 1;
    float antiRollFrontHorizontalMinimum = 0, antiRollRearHorizontalMinimum = 0;
    float gearShiftingDelayMaximum = 1;
    float angularDrag = 0;
    // The wheels' friction curves.
    float forwardExtremumSlip = 0.2f, forwardExtremumValue = 1, forwardAsymptoteSlip = 0.8f,
          forwardAsymptoteValue = 0.75f;
    float sidewaysExtremumSlip = 0.2f, sidewaysExtremumValue = 1, sidewaysAsymptoteSlip = 0.8f,
          sidewaysAsymptoteValue = 0.75f;

    FrictionCurve forwardFriction() const {
        return {forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue};
    }
    FrictionCurve sidewaysFriction() const {
        return {sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue};
    }

    RECORD(BehaviorType,
           FIELDS(behaviorName, steeringHelper, tractionHelper, ABS, ESP, TCS, applyExternalWheelFrictions,
                  applyRelativeTorque),
           FIELDS(highSpeedSteerAngleMinimum, highSpeedSteerAngleMaximum, highSpeedSteerAngleAtspeedMinimum,
                  highSpeedSteerAngleAtspeedMaximum, steerHelperAngularVelStrengthMinimum,
                  steerHelperAngularVelStrengthMaximum, steerHelperLinearVelStrengthMinimum,
                  steerHelperLinearVelStrengthMaximum, tractionHelperStrengthMinimum,
                  tractionHelperStrengthMaximum, antiRollFrontHorizontalMinimum,
                  antiRollRearHorizontalMinimum, gearShiftingDelayMaximum, angularDrag),
           FIELDS(forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue,
                  sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue))
};

/// What all cars share, and the player's options for this run: `game().shared<KVT_Settings>()`. It starts
/// from `settings/KVT_Settings.yaml` at every launch.
struct KVT_Settings {
    enum class UrovenSl { Easy, Normal, Hard };
    enum class ControllerType { Keyboard, Mobile, XBox360One, Custom };
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };
    enum class Units { KMH, MPH };

    explicit KVT_Settings(Game& game);

    std::string KVTVersion = "3.3";
    int controllerSelectedIndex = 0;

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
    Asset<Template> chassisJoint;        ///< the body that the bodywork rides on otherwise
    bool runEngineAtAwake = false, autoReverse = false, autoReset = true;
    bool brakeReverses = false;  ///< turns off every car's `semiAutomaticGear`
    bool useTelemetry = false;
    // The physics step is the engine's fixed 0.02 s, which these only record.
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;  ///< s

    // Controls.
    ControllerType controllerType = ControllerType::Keyboard;
    MobileController mobileController = MobileController::TouchScreen;
    float UIButtonSensitivity = 3, UIButtonGravity = 5, gyroSensitivity = 2;
    std::string verticalInput, horizontalInput, mouseXInput, mouseYInput;
    Key handbrakeKB{}, startEngineKB{}, lowBeamHeadlightsKB{}, highBeamHeadlightsKB{}, rightIndicatorKB{},
        leftIndicatorKB{}, hazardIndicatorKB{}, shiftGearUp{}, shiftGearDown{}, NGear{}, boostKB{},
        slowMotionKB{}, changeCameraKB{}, recordKB{}, playbackKB{}, lookBackKB{}, trailerAttachDetach{};
    bool lockAndUnlockCursor = true, useVR = false;
    std::string Xbox_verticalInput, Xbox_horizontalInput, Xbox_triggerLeftInput, Xbox_triggerRightInput,
        Xbox_mouseXInput, Xbox_mouseYInput, Xbox_handbrakeKB, Xbox_startEngineKB, Xbox_lowBeamHeadlightsKB,
        Xbox_highBeamHeadlightsKB, Xbox_indicatorKB, Xbox_hazardIndicatorKB, Xbox_shiftGearUp,
        Xbox_shiftGearDown, Xbox_boostKB, Xbox_changeCameraKB, Xbox_lookBackKB, Xbox_trailerAttachDetach;
    float slowMotionScale = 0.2f;

    // Sounds.
    std::vector<Asset<AudioClip>> gearShiftingClips, blowoutClip;
    std::vector<Asset<AudioClip>> exhaustFlameClips;
    Asset<AudioClip> reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
    bool useSharedAudioSources = true;  ///< a car's tyres have one source between them
    float maxGearShiftingSoundVolume = 0.25f, maxCrashSoundVolume = 1;
    float maxWindSoundVolume = 0.1f, maxBrakeSoundVolume = 0.1f;

    // A car's layer and tag, which its template gives it here.
    bool setTagsAndLayers = false, tagAllChildrenGameobjects = false;
    std::string KVTLayer, KVTTag;
    bool useLightsAsVertexLights = false, useLightProjectorForLightingEffect = false;

    Asset<Template> contactParticles;
    std::vector<Asset<AudioClip>> crashClips;  ///< five grounds, then any number for the rest
    Asset<AudioClip> explosionClip;

    Signal<> OnMainControllerChanged, OnBehaviorChanged;

    const BehaviorType* selectedBehavior() const;  ///< none unless `overrideBehavior` is on
    /// On a desktop, goes over to the keyboard or the gamepad, whichever was touched last.
    void followDevice(const Input& input);

    RECORD(KVT_Settings,
           FIELDS(KVTVersion, controllerSelectedIndex, urovenSl, AutoCameraRD, shadowsP, useAutomaticGear,
                  useGradualGas, dontUseAnyParticleEffects, dontUseSkidmarks, units, overrideBehavior,
                  behaviorSelectedIndex, behaviorTypes, gearRatios, maxAngularVelocity,
                  useFixedWheelColliders, dontUseChassisJoint, chassisJoint, runEngineAtAwake, autoReverse,
                  autoReset, brakeReverses, useTelemetry, overrideFixedTimeStep, fixedTimeStep),
           FIELDS(controllerType, mobileController, UIButtonSensitivity, UIButtonGravity, gyroSensitivity,
                  verticalInput, horizontalInput, mouseXInput, mouseYInput, handbrakeKB, startEngineKB,
                  lowBeamHeadlightsKB, highBeamHeadlightsKB, rightIndicatorKB, leftIndicatorKB,
                  hazardIndicatorKB, shiftGearUp, shiftGearDown, NGear, boostKB, slowMotionKB, changeCameraKB,
                  recordKB, playbackKB, lookBackKB, trailerAttachDetach, slowMotionScale, lockAndUnlockCursor,
                  useVR),
           FIELDS(Xbox_verticalInput, Xbox_horizontalInput, Xbox_triggerLeftInput, Xbox_triggerRightInput,
                  Xbox_mouseXInput, Xbox_mouseYInput, Xbox_handbrakeKB, Xbox_startEngineKB,
                  Xbox_lowBeamHeadlightsKB, Xbox_highBeamHeadlightsKB, Xbox_indicatorKB,
                  Xbox_hazardIndicatorKB, Xbox_shiftGearUp, Xbox_shiftGearDown, Xbox_boostKB,
                  Xbox_changeCameraKB, Xbox_lookBackKB, Xbox_trailerAttachDetach),
           FIELDS(gearShiftingClips, blowoutClip, exhaustFlameClips, reversingClip, windClip, brakeClip,
                  indicatorClip, NOSClip, turboClip, useSharedAudioSources),
           FIELDS(setTagsAndLayers, tagAllChildrenGameobjects, KVTLayer, KVTTag, useLightsAsVertexLights,
                  useLightProjectorForLightingEffect),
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
