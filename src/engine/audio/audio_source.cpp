/*
 * Keeps the list of sounds each source is playing and moves their times on, while the mixer turns
 * them into voices. Enabling a source or listener enters it with the mixer and disabling takes it
 * out again, so the mixer's plain pointers stay in step with them. `play` and `playOneShot` both
 * go through `begin`, and `advance` drops what has ended.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace vesk {
namespace {

AudioSource& makePositional(Node& node, Asset<AudioClip> clip, Carry carry) {
    return node.add<AudioSource>([&](AudioSource& source) {
        source.clip = std::move(clip);
        source.spatialBlend = 1;
        source.minDistance = carry.minDistance;
        source.maxDistance = carry.maxDistance;
        source.volume = carry.volume;
    });
}

AudioSource& playAndVanish(AudioSource& source) {
    source.destroyWhenDone = true;
    source.play();
    return source;
}

}  // namespace

void AudioSource::onEnable() {
    game().shared<Mixer>().sources_.push_back(this);
    if (playOnStart) play();
}

void AudioSource::onDisable() {
    std::erase(game().shared<Mixer>().sources_, this);
    stop();
}

void AudioSource::play() {
    // Replaces the main sound but lets one-shots ring on.
    std::erase_if(playing_, [](const Playback& each) { return !each.oneShot; });
    begin(clip, 1, false);
}

void AudioSource::playOneShot(Asset<AudioClip> sound, float volumeScale) {
    begin(std::move(sound), volumeScale, true);
}

void AudioSource::begin(Asset<AudioClip> sound, float volumeScale, bool oneShot) {
    // An inactive source is not in the mixer's list, so a sound begun here would never move on.
    if (!sound || !enabled() || !node().active()) return;
    paused_ = false;
    // The count is the mixer's, so an id tells playbacks apart across sources. Starting a sound
    // also ends a pause.
    playing_.push_back({++game().shared<Mixer>().playbacksBegun_, std::move(sound), volumeScale, oneShot});
}

void AudioSource::stop() {
    playing_.clear();
    paused_ = false;
}

float AudioSource::time() const {
    const auto main = std::ranges::find(playing_, false, &Playback::oneShot);
    return main == playing_.end() ? 0 : static_cast<float>(main->time);
}

void AudioSource::advance(float seconds) {
    if (paused_) return;
    for (Playback& each : playing_) {
        // Time in the clip runs at the pitch: 0.1 seconds at pitch 2 move it on by 0.2. A negative
        // pitch stands still.
        each.time += seconds * std::max(pitch, 0.f);
        // Keeps the overshoot, so a 2-second loop at 2.3 goes on from 0.3. One-shots run out even
        // on a looping source.
        if (loop && !each.oneShot) each.time = std::fmod(each.time, each.clip->length());
    }
    std::erase_if(playing_, [](const Playback& each) { return each.time >= each.clip->length(); });
    if (destroyWhenDone && playing_.empty()) node().destroy();
}

void AudioListener::onEnable() { game().shared<Mixer>().listeners_.push_back(&node()); }
void AudioListener::onDisable() { std::erase(game().shared<Mixer>().listeners_, &node()); }

AudioSource& addSound(Node& parent, std::string name, Asset<AudioClip> clip, Carry carry) {
    return makePositional(parent.scene().create(std::move(name), parent), std::move(clip), carry);
}

AudioSource& playSoundOn(Node& parent, std::string name, Asset<AudioClip> clip, Carry carry) {
    return playAndVanish(addSound(parent, std::move(name), std::move(clip), carry));
}

AudioSource& playSoundAt(Scene& scene, Vec3 position, Asset<AudioClip> clip, Carry carry) {
    Node& node = scene.create("One shot audio");
    node.setPosition(position);
    return playAndVanish(makePositional(node, std::move(clip), carry));
}

}  // namespace vesk
