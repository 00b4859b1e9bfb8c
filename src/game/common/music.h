#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"

namespace vesk {

/// Base of the one music player, which lives through all scenes on the node tagged "music".
class MusicPlayer : public Component {
public:
    static constexpr auto tag = "music";

    Asset<AudioClip> menuclip;

    static Ref<MusicPlayer> find(Game& game);
    AudioSource& source() const { return *node().get<AudioSource>(); }

    void DoVol(float time, float vol);  ///< enables the source, but restarts nothing
    void DoFade();                      ///< to silence in a second, and then stops

    COMPONENT(MusicPlayer, FIELDS(menuclip), OPERATIONS(DoVol, DoFade))

private:
    Ref<Tween> fade_;
};

// Each does nothing where there is no music player. `share` is of the stored music volume.
void fadeMusic(Game& game, float share = 1, float seconds = 1);
void playMusic(Game& game, Asset<AudioClip> clip, float share = 1, float seconds = 1);
/// As loud as the player goes, whatever the stored music volume: for a mode with a music switch of its own.
void playMusicAtFullVolume(Game& game, Asset<AudioClip> clip);
void playMenuMusic(Game& game, float share = 1);  ///< goes on if it is playing already
void playFinishMusic(Game& game);
void fadeOutMusic(Game& game);
void stopMusic(Game& game);

/// A mode with a music switch of its own silences the music through this while the mode lasts.
struct MusicHush {
    bool hushed = false;
};

/// Keeps a source of music silent when the player has turned music off, here or in a mode.
void obeyMusicSwitch(AudioSource& source);

}  // namespace vesk
