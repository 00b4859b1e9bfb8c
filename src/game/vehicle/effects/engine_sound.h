#pragma once

#include "engine/audio/audio_source.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// A car's engine: loops that all follow the revs in pitch, and take turns by revs and gas.
class EngineSound final : public Component {
public:
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };

    AudioType audioType = AudioType::ThreeSource;  ///< the high layer, then also the low, then all three
    bool autoCreateEngineOffSounds = true;         ///< use the layers for when the gas is off
    Ref<AudioSource> engineSoundIdle, engineSoundLow, engineSoundMed, engineSoundHigh;
    Ref<AudioSource> engineSoundLowOff, engineSoundMedOff, engineSoundHighOff;
    Asset<AudioClip> engineStartClip;
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f, idleEngineSoundVolume = 0.85f;

    COMPONENT(EngineSound,
              FIELDS(audioType, autoCreateEngineOffSounds, engineSoundIdle, engineSoundLow, engineSoundMed,
                     engineSoundHigh, engineSoundLowOff, engineSoundMedOff, engineSoundHighOff,
                     engineStartClip, minEngineSoundPitch, maxEngineSoundPitch, minEngineSoundVolume,
                     maxEngineSoundVolume, idleEngineSoundVolume))

private:
    void onCreate() override;
    void onUpdate() override;
    Vec3 layerShares(float revs) const;

    Ref<KVT_CarControllerV3> car_;
    float gas_ = 0, running_ = 0;  // eased, since keys jump
};

}  // namespace vesk
