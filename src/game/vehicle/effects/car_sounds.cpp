/*
 * Turns the car's state into looping sounds and a few single shots. onCreate hands out the clips
 * and listens for gear changes, and onStart makes the tyre sources. Each frame then works out a
 * wanted volume per loop and passes it to follow, which alone starts, fades and stops the loops.
 * The sources' own volume and playing state serve as memory for the turbo and nitro.
 */
#include "game/vehicle/effects/car_sounds.h"

#include "engine/scene/game.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void CarSounds::onCreate() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    settings_ = &game().shared<KVT_Settings>();
    reversingSound->clip = settings_->reversingClip;
    windSound->clip = settings_->windClip;
    brakeSound->clip = settings_->brakeClip;
    NOSSound->clip = settings_->NOSClip;
    turboSound->clip = settings_->turboClip;
    car_->onGearChanging.connect(*this, [this] {
        if (!live() || settings_->gearShiftingClips.empty()) return;
        playSoundOn(node(), "Gear Shifting AudioSource", chance_.pick(settings_->gearShiftingClips),
                    {4, 5, settings_->maxGearShiftingSoundVolume});
    });
}

void CarSounds::onStart() {
    for (const Ref<KVT_WheelCollider>& wheel : car_->allWheelColliders) {
        // With shared sources the first wheel makes the only one, at this node, and the others
        // join it. Otherwise each wheel gets its own, placed at the wheel.
        if (tyres_.empty() || !settings_->useSharedAudioSources) {
            AudioSource& source = addSound(node(), "Skid Sound AudioSource", nullptr, {5, 50, 0});
            source.loop = true;
            if (!settings_->useSharedAudioSources) source.node().setPosition(wheel->node().position());
            tyres_.push_back({source});
        }
        tyres_.back().wheels.push_back(wheel);
    }
}

void CarSounds::onUpdate() {
    // A car without gears is treated as if its first reached 60.
    const float firstGear =
        car_->gears.empty() ? 60.f : static_cast<float>(car_->gears[0].targetSpeedForNextGear);
    const float reversing = car_->direction == -1 ? clamp01(car_->speed / std::max(firstGear, 1.f)) : 0;
    follow(*reversingSound, reversing);
    reversingSound->pitch = reversing;

    follow(*windSound, clamp01(car_->speed / 300) * settings_->maxWindSoundVolume);
    windSound->pitch = chance_.range(0.9f, 1.f);

    const WheelCollider& front = car_->FrontLeftWheelCollider->wheelCollider();
    // The share of full brake torque, faded out below 50 rpm so that a standing car is silent: a
    // quarter of the torque at 25 rpm gives 0.125.
    const float braking = inverseLerp(0, car_->brakeTorque, front.brakeTorque) * clamp01(front.rpm() / 50);
    follow(*brakeSound, car_->direction == 1 ? braking * settings_->maxBrakeSoundVolume : 0);

    for (const Tyres& tyres : tyres_) soundTyres(tyres);
    soundTurbo();
    soundNitro();
}

/// Eases a loop to a volume, and keeps it playing only while it is wanted. Stopped time is silent.
void CarSounds::follow(AudioSource& source, float volume) const {
    if (clock().timeScale == 0) volume = 0;
    // Unscaled time lets the fade finish while the game's time is stopped. From full to silent
    // takes 0.2 s.
    source.volume = moveTowards(source.volume, volume, 5 * clock().unscaledDt);
    if (source.volume == 0)
        source.stop();
    else if (!source.isPlaying())
        source.play();
}

float CarSounds::loudness(const KVT_WheelCollider& wheel) const {
    if (!wheel.wheelCollider().isGrounded()) return 0;
    // The wheel's own speed counts as well, so wheels spinning on a standing car are heard.
    const float moving = clamp01(std::max(car_->speed, std::abs(wheel.wheelRPMToSpeed)) / 5);
    const float skid = wheel.skidding() ? clamp01(wheel.totalSlip) * moving : 0;
    // Asphalt has no rolling sound. Elsewhere a rollingVolume of 0.4 at half of rollingSpeed gives
    // 0.2.
    const float roll =
        wheel.groundIndex == ground::asphalt ? 0 : rollingVolume * inverseLerp(0, rollingSpeed, car_->speed);
    return wheel.groundEntry().volume * clamp01(skid + roll);
}

void CarSounds::soundTyres(const Tyres& tyres) const {
    AudioSource& source = *tyres.source;
    Asset<AudioClip> clip = source.clip;
    float volume = 0;
    // The loudest wheel sets both volume and clip. If none is heard, the present clip stays.
    for (const Ref<KVT_WheelCollider>& wheel : tyres.wheels) {
        if (loudness(*wheel) <= volume) continue;
        volume = loudness(*wheel);
        clip = wheel->groundEntry().groundSound;
    }
    // One ground's sound dies away before the next comes.
    if (!source.isPlaying()) source.clip = clip;
    // While another ground's clip is wanted the target is zero, so the source fades and stops, and
    // a later frame can swap the clip.
    follow(source, clip == source.clip ? volume : 0);
    source.pitch = 1 - 0.2f * source.volume;
}

void CarSounds::soundTurbo() {
    if (!car_->useTurbo) return;
    const float boost = car_->turboBoost / 30;
    // The volume trails the boost, so a boost below it means the pressure has dropped: at 27 the
    // boost is 0.9, and a volume of 0.95 sets off the blow-off. This must be compared before
    // follow moves the volume.
    if (car_->turboBoost >= 25 && boost < turboSound->volume - 0.01f) blowOff();
    follow(*turboSound, lerp(turboSound->volume, boost, 5 * dt()));
    turboSound->pitch = std::clamp(lerp(turboSound->pitch, 2 * boost, 5 * dt()), 2.f, 3.f);
}

void CarSounds::soundNitro() {
    // A loop still playing when the burning ends shows that it has only just ended.
    if (!car_->burningNOS() && NOSSound->isPlaying()) blowOff();
    follow(*NOSSound, car_->burningNOS());
}

void CarSounds::blowOff() {
    if (!blowSound->isPlaying() && !settings_->blowoutClip.empty())
        blowSound->playOneShot(chance_.pick(settings_->blowoutClip));
}

}  // namespace vesk
