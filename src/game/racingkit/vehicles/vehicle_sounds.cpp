// What a kit vehicle sounds like.
#include "engine/scene/game.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/vehicles/kit_vehicle.h"

namespace vesk::NOVK {
namespace {

constexpr float loudCrash = 5;        // m/s from which a knock is heard
// A fixed step for each frame, not scaled by time: a change of 1 takes 20 frames.
constexpr float engineGlide = 0.05f;  // of pitch and volume, a frame

void prepareLoop(const Ref<AudioSource>& source, const Asset<AudioClip>& clip) {
    if (!source) return;
    source->clip = clip;
    source->loop = true;
    source->spatialBlend = 1;
    source->minDistance = 3;
}

}  // namespace

void KitVehicle::SetupAudio() {
    prepareLoop(engineAudioSource, engineSound);
    prepareLoop(nitroAudioSource, nitroSound);
    if (engineAudioSource) engineAudioSource->play();
}

void KitVehicle::EngineSound() {
    if (!engineAudioSource) return;
    AudioSource& engine = *engineAudioSource;
    // The pitch climbs towards 2 within a gear and falls back on a shift. With thresholds of 75
    // and 100, a speed of 75 aims for 2 in gear 3 but for 1.75 in gear 4.
    engine.pitch = moveTowards(engine.pitch, currentSpeed / gearSpeeds_[currentGear] + 1, engineGlide);
    // Idles at 0.75 and is full from a quarter of the throttle.
    engine.volume = moveTowards(engine.volume, clamp01(std::abs(motorInput) + 0.75f), engineGlide);
}

void KitVehicle::soundNitro(bool burning) {
    if (!nitroAudioSource) return;
    AudioSource& hiss = *nitroAudioSource;
    // Started once and not stopped here: when the burn ends, the loop only fades towards silence.
    if (burning && !hiss.isPlaying()) hiss.play();
    hiss.volume = lerp(hiss.volume, burning ? 1 : 0, 2 * dt());
    hiss.pitch = lerp(hiss.pitch, burning ? 1.5f : 1, 2 * dt());
}

void KitVehicle::onCollisionEnter(const Collision& collision) {
    const auto sound = scene().find<SoundManager>();
    if (!sound || crashSounds.empty() || length(collision.relativeVelocity) < loudCrash) return;
    // Each contact picks a clip of its own. The third argument follows the vehicle's speed, not
    // the force of the knock: 0 up to 5, 0.5 at 52.5 and 1 from 100.
    for (const ContactPoint& contact : collision.contacts)
        sound->PlayClip(random().pick(crashSounds), contact.point, inverseLerp(5, 100, currentSpeed), 1);
}

}  // namespace vesk::NOVK
