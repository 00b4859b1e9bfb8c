#pragma once

#include <atomic>
#include <future>

#include "engine/audio/audio_clip.h"
#include "engine/audio/quiet_drivers.h"
#include "engine/scene/game.h"

namespace vesk {

class AudioSource;
class Speakers;
struct Voice;

/// What the mix holds: the sources in the scene, and the OpenAL sources and buffers of the speakers.
struct SoundObjects {
    int sources = 0, voices = 0, clips = 0;
    bool operator==(const SoundObjects&) const = default;
};

/// Keeps every source's time, and hands what can be heard to the speakers, if there are any.
class Mixer final : public System {
public:
    explicit Mixer(Game& game);
    ~Mixer() override;

    float volume = 1;     ///< of every source but those that ignore it
    bool paused = false;  ///< every source holds its place

    /// From now on the mix is kept, in step with the frames, in place of being played. For tests and tools.
    void record();
    Samples takeRecording();  ///< in stereo, since the last call
    SoundObjects objects() const;
    /// Whether what plays may reach a player's ears: not in simulated time, nor once no sound card was found.
    /// Safe on any thread.
    bool heard() const { return !game_.options.simulated && !silent_; }

private:
    friend class AudioListener;
    friend class AudioSource;

    void present() override;
    void findEars();
    void addVoices(const AudioSource& source, std::vector<Voice>& voices) const;

    Game& game_;
    std::vector<AudioSource*> sources_;
    std::vector<Node*> listeners_;
    std::uint64_t playbacksBegun_ = 0;
    Vec3 earPosition_;
    Quat earRotation_;
    std::atomic<bool> silent_ = false;   // before the opening, which may set it until it is gone
    std::optional<QuietDrivers> quiet_;  // before the opening, which must end first
    std::future<std::unique_ptr<Speakers>> opening_;
    std::unique_ptr<Speakers> speakers_;
};

}  // namespace vesk
