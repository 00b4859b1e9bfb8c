#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/vehicle/controller/car_wheel.h"

namespace vesk {

/// What a car sounds like besides its engine: gears, brakes, wind, turbo, nitro and tyres.
class CarSounds final : public Component {
public:
    Ref<AudioSource> reversingSound, windSound, brakeSound, NOSSound, turboSound, blowSound;
    float rollingVolume = 0;  ///< the share of a loose ground's sound that mere rolling makes
    float rollingSpeed = 60;  ///< km/h at which it has reached that

    COMPONENT(CarSounds, FIELDS(reversingSound, windSound, brakeSound, NOSSound, turboSound, blowSound,
                                rollingVolume, rollingSpeed))

private:
    /// Wheels that share one source.
    struct Tyres {
        Ref<AudioSource> source;
        std::vector<Ref<KVT_WheelCollider>> wheels;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void follow(AudioSource& source, float volume) const;
    void soundTyres(const Tyres& tyres) const;
    float loudness(const KVT_WheelCollider& wheel) const;
    void soundTurbo();
    void soundNitro();
    void blowOff();

    Ref<KVT_CarControllerV3> car_;
    const KVT_Settings* settings_ = nullptr;
    std::vector<Tyres> tyres_;
    Random chance_;  // its own, so that sound never changes the course of a game
};

}  // namespace vesk
