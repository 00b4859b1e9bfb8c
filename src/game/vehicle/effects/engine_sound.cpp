/*
 * Mixes an engine's sound anew each frame from the car's revs and gas. Two eased values, one for
 * running and one for gas, scale the layers, so that a key press or a stalled engine fades instead
 * of clicking. The revs set one common pitch and, through layerShares, how the volume is split
 * between the layers.
 */
#include "game/vehicle/effects/engine_sound.h"

namespace vesk {
namespace {

constexpr float easing = 9;  // of the whole way, in a second

}  // namespace

void EngineSound::onCreate() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    car_->onEngineStarting.connect(*this, [this] {
        if (live()) playSoundOn(node(), "Engine Start AudioSource", engineStartClip, {4, 10});
    });
}

/// Of the low, medium and high layers. They sound in step, so the shares add up to one.
Vec3 EngineSound::layerShares(float revs) const {
    // At half revs both are 0 and the medium layer has it all; at a quarter, two layers share
    // evenly, 0.5 and 0.5.
    const float low = inverseLerp(0.5f, 0, revs), high = inverseLerp(0.5f, 1, revs);
    switch (audioType) {
        case AudioType::OneSource: return {0, 0, 1};
        case AudioType::TwoSource: return {low, 0, 1 - low};
        case AudioType::ThreeSource: return {low, 1 - low - high, high};
        case AudioType::Off: break;
    }
    return Vec3(0);
}

void EngineSound::onUpdate() {
    // Unscaled time lets the sound fade out, in about 0.11 s, even while the game's time stands
    // still.
    const float step = easing * clock().unscaledDt;
    const bool heard = car_->engineRunning && audioType != AudioType::Off && clock().timeScale > 0;
    running_ = moveTowards(running_, heard, step);
    gas_ = moveTowards(gas_, clamp01(car_->effectiveGas()), step);

    const float revs = inverseLerp(0, car_->maxEngineRPM, car_->engineRPM);
    // 1 at the lowest revs and 0 from 2.5 times those: with a minimum of 1000, 1750 rpm gives 0.5.
    const float idling = inverseLerp(2.5f * car_->minEngineRPM, car_->minEngineRPM, car_->engineRPM);
    // The pitch holds until the fade is over, so a stopping engine doesn't drop in tone first.
    const float pitch = running_ > 0 ? lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0;
    const auto set = [&](const Ref<AudioSource>& layer, float volume) {
        if (!layer) return;
        layer->volume = volume * running_;
        layer->pitch = pitch;
    };

    const Vec3 shares = layerShares(revs);
    const Vec3 on = shares * std::max(gas_ * maxEngineSoundVolume, minEngineSoundVolume);
    const Vec3 off =
        shares * (autoCreateEngineOffSounds ? (1 - gas_) * (1 - idling) * maxEngineSoundVolume : 0);
    set(engineSoundIdle, idleEngineSoundVolume * idling * (1 - gas_));
    set(engineSoundLow, on.x);
    set(engineSoundMed, on.y);
    set(engineSoundHigh, on.z);
    set(engineSoundLowOff, off.x);
    set(engineSoundMedOff, off.y);
    set(engineSoundHighOff, off.z);
}

}  // namespace vesk
