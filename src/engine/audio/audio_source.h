#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/scene/node.h"

namespace vesk {

/// Plays clips from its node, in real time whatever the time scale. Disabling it stops it.
class AudioSource final : public Component {
public:
    Asset<AudioClip> clip;  ///< what the next `play` plays
    float volume = 1;       ///< 0 to 1
    float pitch = 1;        ///< 2 is an octave up and twice as fast; at 0 it stands still
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;      ///< also whenever it is enabled again
    bool destroyWhenDone = false;  ///< its node goes once it has fallen silent
    float spatialBlend = 0;        ///< 0 is flat, 1 comes from the node's place
    float minDistance = 1;         ///< m; it is at full volume within, and half as loud at twice that
    float maxDistance = 500;       ///< m; beyond it, it dies away
    bool ignoreListenerVolume = false;

    void play();  ///< from the beginning
    void stop();  ///< one-shots too
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Plays over whatever else this source plays. No clip is no sound.
    void playOneShot(Asset<AudioClip> sound, float volumeScale = 1);
    bool isPlaying() const { return !paused_ && !playing_.empty(); }
    float time() const;  ///< seconds into the clip

    COMPONENT(AudioSource,
              FIELDS(clip, volume, pitch, loop, mute, playOnStart, destroyWhenDone, spatialBlend, minDistance,
                     maxDistance, ignoreListenerVolume),
              OPERATIONS(play, stop, pause, resume, playOneShot))

private:
    friend class Mixer;
    struct Playback {
        std::uint64_t id;
        Asset<AudioClip> clip;
        float volumeScale;
        bool oneShot;
        double time = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void begin(Asset<AudioClip> sound, float volumeScale, bool oneShot);
    void advance(float seconds);

    std::vector<Playback> playing_;
    bool paused_ = false;
};

/// The ears. The one enabled last counts; with none, sound is heard from the node tagged "MainCamera".
class AudioListener final : public Component {
public:
    COMPONENT(AudioListener)

private:
    void onEnable() override;
    void onDisable() override;
};

/// How a sound carries: `{.minDistance = 5, .maxDistance = 50}`.
struct Carry {
    float minDistance = 5, maxDistance = 100, volume = 1;
};

/// A positional source on a new child of `parent`, not yet playing.
AudioSource& addSound(Node& parent, std::string name, Asset<AudioClip> clip, Carry carry = {});
/// The same, played at once and removed when it has finished.
AudioSource& playSoundOn(Node& parent, std::string name, Asset<AudioClip> clip, Carry carry = {});
/// Plays a clip once at a point of the world.
AudioSource& playSoundAt(Scene& scene, Vec3 position, Asset<AudioClip> clip, Carry carry = {});

}  // namespace vesk
