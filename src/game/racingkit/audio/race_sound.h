/*
 * Declares a scene's sound component and two free functions that reach it without the caller
 * holding a reference. Signals are fixed members, further sounds are looked up by name, and music
 * is a list of tracks that starts at the moment set in musicStart.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/codec.h"

namespace vesk::NOVK {

/// The signals and the music of one of the kit's scenes.
class SoundManager final : public Component {
public:
    // onStart deals with Immediate itself; the other two wait until cueMusic is called with the
    // same value.
    enum class MusicStart { Immediate, BeforeCountdown, AfterCountdown };
    // Order begins at the first track and wraps after the last; Random begins anywhere and never
    // plays a track twice running.
    enum class PlayMode { Order, Random };
    struct DefaultSounds {
        Asset<AudioClip> countdownSound, startRaceSound, checkpointSound, speedTrapSound;
        RECORD(DefaultSounds, FIELDS(countdownSound, startRaceSound, checkpointSound, speedTrapSound))
    };
    struct AdditionalGameSounds {
        std::string soundName;
        Asset<AudioClip> sound;
        RECORD(AdditionalGameSounds, FIELDS(soundName, sound))
    };

    DefaultSounds defaultSounds;
    std::vector<AdditionalGameSounds> additionalGameSounds;
    std::vector<Asset<AudioClip>> backgroundMusic;
    MusicStart musicStart = MusicStart::Immediate;
    PlayMode playMode = PlayMode::Order;
    float musicVolume = 0.25f;
    int lastIndex = 0;  ///< the track that plays

    // Flat: heard the same wherever the listener stands.
    void PlayDefaultSound(const Asset<AudioClip>& clip) { playOnce(clip, true); }
    void PlaySound(const std::string& name, bool sound2D);
    void PlaySoundAtLocation(const std::string& name, Vec3 position);
    void PlayClip(const Asset<AudioClip>& clip, Vec3 position, float volume, float minDistance);
    void StartMusic();
    // Needs the source that StartMusic creates, and an index within backgroundMusic.
    void PlayMusicTrack(int index);
    void NewRandomTrack();
    static void SetVolume(Game& game);  ///< of everything, as the player has chosen it

    COMPONENT(SoundManager,
              FIELDS(defaultSounds, additionalGameSounds, backgroundMusic, musicStart, playMode, musicVolume,
                     lastIndex),
              OPERATIONS(PlaySound, PlaySoundAtLocation, StartMusic))

private:
    // The stored volume is applied on creation, ahead of the music that onStart may begin.
    void onCreate() override { SetVolume(game()); }
    void onStart() override;
    void onUpdate() override;
    void playOnce(const Asset<AudioClip>& clip, bool flat);
    int trackCount() const { return static_cast<int>(backgroundMusic.size()); }

    // Empty until the music has started, and so also the sign that it has.
    Ref<AudioSource> bgmAudio_;
};

// Each does nothing in a scene without a sound manager.
void playSignal(Scene& scene, Asset<AudioClip> SoundManager::DefaultSounds::*signal);
// A caller can announce each moment of the race; only the one that equals musicStart has an
// effect.
void cueMusic(Scene& scene, SoundManager::MusicStart moment);

}  // namespace vesk::NOVK
