#pragma once

#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace vesk {

/// One clip that should be heard in this frame.
struct Voice {
    std::uint64_t id;  ///< the same from frame to frame
    Asset<AudioClip> clip;
    float time, gain, pitch;
    float side;  ///< -1 is left and 1 right
    bool loop;
};

/// OpenAL: a sound card, or a recorder that stands in for one.
class Speakers {
public:
    static std::unique_ptr<Speakers> openCard();  ///< nothing where there is none
    static std::unique_ptr<Speakers> openRecorder();

    Speakers(ALCdevice& device, ALCcontext& context, bool recorder);
    Speakers(const Speakers&) = delete;
    ~Speakers();

    /// Makes these the voices of the next `seconds`. Any others fade out.
    void play(std::vector<Voice> voices, float seconds);
    Samples takeRecording() { return std::exchange(recording_, {.channels = 2}); }
    int voices() const { return static_cast<int>(channels_.size()); }
    int clips() const { return static_cast<int>(buffers_.size()); }

private:
    struct Channel {
        unsigned source = 0, buffer = 0;
        float gain = 0;
        bool wanted = false;
    };

    Channel* channelFor(const Voice& voice);
    unsigned bufferOf(const Asset<AudioClip>& clip);
    void fadeOutUnwanted(float seconds);
    void releaseGoneClips();
    void render(float seconds);

    ALCdevice& device_;
    ALCcontext& context_;
    const bool recorder_;
    std::map<std::uint64_t, Channel> channels_;
    // By the clip's owner, so that a clip that is gone is never taken for a new one at the same address.
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> buffers_;
    Samples recording_{.channels = 2};
    double framesOwed_ = 0;
};

}  // namespace vesk
