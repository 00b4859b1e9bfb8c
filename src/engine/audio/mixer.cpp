/*
 * Once a frame, `present` gathers a voice for each sound loud enough to hear, places it relative
 * to the ears, hands the voices to the speakers and then moves the sources' times on. The sound
 * card opens on another thread, and until it is there the sources keep time without being heard.
 * Sources and listeners enter themselves in the mixer's lists.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"

namespace vesk {
namespace {

/// A car's smallest noises still reach the camera behind it.
constexpr float leastEarshot = 15;
constexpr float inaudible = 0.0005f;

// With distances 5 and 100, a sound 10 away has loudness 0.5. Past 100 it stays at 0.05 times a
// fade that reaches 0 at 200, so at 150 it is 0.025.
float loudnessAt(const AudioSource& source, float distance) {
    const float near = std::max(source.minDistance, 0.01f), far = std::max(source.maxDistance, near);
    const float earshot = std::max(far, leastEarshot);
    return near / std::clamp(distance, near, far) * inverseLerp(2 * earshot, earshot, distance);
}

/// Mends a source whose numbers would poison the mix, and tells whether that was needed.
bool mendNumbers(AudioSource& source) {
    if (std::isfinite(source.volume) && std::isfinite(source.pitch)) return false;
    // The mended numbers are finite, so the error is logged once for each time they go bad, not in
    // every frame.
    source.volume = 0;
    source.pitch = 1;
    return true;
}

}  // namespace

Mixer::Mixer(Game& game) : game_(game) {
    if (game.options.simulated) return;
    quiet_.emplace();
    // Reaching a sound server can take longer than the whole boot.
    opening_ = std::async(std::launch::async, [this] {
        auto card = Speakers::openCard();
        silent_ = !card;
        return card;
    });
}

Mixer::~Mixer() = default;

void Mixer::record() {
    // Letting go of the future waits for an opening under way, so a card cannot take the
    // recorder's place later on.
    opening_ = {};
    speakers_ = Speakers::openRecorder();
}

Samples Mixer::takeRecording() { return speakers_ ? speakers_->takeRecording() : Samples(); }

SoundObjects Mixer::objects() const {
    SoundObjects objects{.sources = static_cast<int>(sources_.size())};
    if (speakers_) {
        objects.voices = speakers_->voices();
        objects.clips = speakers_->clips();
    }
    return objects;
}

void Mixer::present() {
    // Asks without waiting, so a slow sound server does not hold up the frame. `get` leaves the
    // future invalid, so the result is taken once.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        speakers_ = opening_.get();
        if (!speakers_) game_.log.warning("there is no sound card, so the game is silent");
    }
    for (AudioSource* source : sources_)
        if (mendNumbers(*source))
            game_.log.error("{}: the sound's volume or pitch is not a number", source->node().path());

    if (speakers_) {
        findEars();
        std::vector<Voice> voices;
        for (const AudioSource* source : sources_) addVoices(*source, voices);
        // Runs before the times move on, so a new sound is first handed over at its beginning.
        // While paused the list is empty, yet the speakers are still told.
        speakers_->play(std::move(voices), game_.clock.unscaledDt);
    }
    if (paused) return;
    // Also done without speakers, so that sounds still end and nodes waiting for silence still go.
    for (AudioSource* source : sources_) source->advance(game_.clock.unscaledDt);
}

void Mixer::findEars() {
    const Ref<Node> ears = listeners_.empty() ? game_.scene.findTagged("MainCamera") : listeners_.back();
    // With no ears to be found, the last known place stays in use.
    if (!ears) return;
    earPosition_ = ears->position();
    earRotation_ = ears->rotation();
}

void Mixer::addVoices(const AudioSource& source, std::vector<Voice>& voices) const {
    if (paused || !source.isPlaying() || source.mute || source.pitch <= 0) return;
    // Turned into the ears' own frame, so that x tells left from right.
    const Vec3 offset = conjugate(earRotation_) * (source.node().position() - earPosition_);
    const float distance = length(offset);
    const float carried = (source.ignoreListenerVolume ? 1 : clamp01(volume)) *
                          lerp(1, loudnessAt(source, distance), source.spatialBlend);
    // `carried` leaves out the source's own volume. A loop turned to 0 but within earshot is thus
    // kept as a voice, while a sound that does not loop is dropped.
    const float gain = clamp01(source.volume) * carried;
    // A loop that is only turned down runs on, so that an engine's layers stay in step.
    if (!((source.loop ? carried : gain) > inaudible)) return;

    // What is right at the ears has no side.
    const float side = offset.x / std::max(distance, 2.f) * clamp01(source.spatialBlend);
    for (const AudioSource::Playback& each : source.playing_)
        voices.push_back({each.id, each.clip, static_cast<float>(each.time), gain * each.volumeScale,
                          source.pitch, side, source.loop && !each.oneShot});
}

}  // namespace vesk
