/*
 * Plays a frame's voices through OpenAL. Each call to play matches voices to lasting channels by
 * id, so a sound carries on from frame to frame instead of starting again; channels that were not
 * asked for fade out, and buffers whose clip is gone are then freed. Several channels may share
 * one clip's buffer. A recorder takes the same path, then pulls the mixed sound into recording_ at
 * the end of the call.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace vesk {
namespace {

constexpr std::size_t mostVoices = 48;
constexpr float fadeOutSeconds = 0.06f;

// Takes over the device, which is closed here if no context can be made. OpenAL reads the
// attributes as pairs ended by a zero, so the last pair is added here.
std::unique_ptr<Speakers> open(ALCdevice* device, std::vector<ALCint> attributes, bool recorder) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_unique<Speakers>(*device, *context, recorder);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::openCard() {
    return open(alcOpenDevice(nullptr), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE}, false);
}

std::unique_ptr<Speakers> Speakers::openRecorder() {
    // Without the limiter, so that a mix that is too loud shows.
    auto recorder = open(alcLoopbackOpenDeviceSOFT(nullptr),
                         {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                         true);
    if (!recorder) throw std::runtime_error("OpenAL has no loopback device");
    return recorder;
}

Speakers::Speakers(ALCdevice& device, ALCcontext& context, bool recorder)
    : device_(device), context_(context), recorder_(recorder) {}

// The order matters: AL calls need a current context, a buffer cannot be deleted while a source
// uses it, and a device closes only after its contexts are destroyed.
Speakers::~Speakers() {
    alcMakeContextCurrent(&context_);
    for (const auto& [id, channel] : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&context_);
    alcCloseDevice(&device_);
}

void Speakers::play(std::vector<Voice> voices, float seconds) {
    alcMakeContextCurrent(&context_);
    alcSuspendContext(&context_);
    // Loudest first, so that the cut drops the quietest. A voice cut here that already has a
    // channel fades out like an unwanted one.
    std::ranges::stable_sort(voices, std::greater(), &Voice::gain);
    if (voices.size() > mostVoices) voices.resize(mostVoices);

    for (const Voice& voice : voices) {
        Channel* channel = channelFor(voice);
        if (!channel) continue;
        channel->wanted = true;
        channel->gain = voice.gain;
        alSourcef(channel->source, AL_GAIN, voice.gain);
        alSourcef(channel->source, AL_PITCH, voice.pitch);
        alSourcei(channel->source, AL_LOOPING, voice.loop);
        alSource3f(channel->source, AL_POSITION, voice.side, 0, -1);
        ALint state = 0;
        alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
        // Only a new source is started. One that has played to its end is stopped, not initial, so
        // it stays silent while its id is still asked for.
        if (state == AL_INITIAL) alSourcePlay(channel->source);
    }
    fadeOutUnwanted(seconds);
    releaseGoneClips();
    alcProcessContext(&context_);
    if (recorder_) render(seconds);
}

Speakers::Channel* Speakers::channelFor(const Voice& voice) {
    if (const auto found = channels_.find(voice.id); found != channels_.end()) return &found->second;
    // A clip that is not ready joins in when it is. A recording can afford to wait.
    if (!recorder_ && !voice.clip->ready()) return nullptr;

    Channel& channel = channels_[voice.id];
    alGenSources(1, &channel.source);
    channel.buffer = bufferOf(voice.clip);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel.source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
    return &channel;
}

unsigned Speakers::bufferOf(const Asset<AudioClip>& clip) {
    // A new entry starts at 0, which is never the name of a generated buffer, so 0 means not
    // uploaded yet.
    unsigned& buffer = buffers_[clip];
    if (buffer != 0) return buffer;
    const Samples& samples = clip->samples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.values.data(), static_cast<ALsizei>(samples.values.size() * sizeof(float)),
                 sampleRate);
    return buffer;
}

// Also clears the wanted marks for the next call. From gain 0.5 with steps of 0.02 s, the gain
// falls by a third to 0.17, then to 0, and the third call deletes the source, so it is silent
// before it goes.
void Speakers::fadeOutUnwanted(float seconds) {
    for (auto each = channels_.begin(); each != channels_.end();) {
        Channel& channel = each->second;
        const bool wanted = std::exchange(channel.wanted, false);
        if (!wanted && channel.gain == 0) {
            alDeleteSources(1, &channel.source);
            each = channels_.erase(each);
            continue;
        }
        if (!wanted) {
            channel.gain = std::max(channel.gain - seconds / fadeOutSeconds, 0.f);
            alSourcef(channel.source, AL_GAIN, channel.gain);
        }
        ++each;
    }
}

void Speakers::releaseGoneClips() {
    std::erase_if(buffers_, [&](const auto& entry) {
        const auto& [clip, buffer] = entry;
        // A clip can be gone while a channel still fades out on its buffer, and OpenAL refuses to
        // delete a buffer in use.
        const bool heard =
            std::ranges::any_of(channels_, [&](const auto& each) { return each.second.buffer == buffer; });
        if (!clip.expired() || heard) return false;
        alDeleteBuffers(1, &buffer);
        return true;
    });
}

void Speakers::render(float seconds) {
    // The fraction of a frame is carried over, so that the recording keeps pace with game time:
    // steps worth 735.5 frames render 735, then 736.
    framesOwed_ += static_cast<double>(seconds) * sampleRate;
    const int frames = static_cast<int>(framesOwed_);
    framesOwed_ -= frames;
    const std::size_t end = recording_.values.size();
    recording_.values.resize(end + 2 * frames);
    alcRenderSamplesSOFT(&device_, recording_.values.data() + end, frames);
}

}  // namespace vesk
