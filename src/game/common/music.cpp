/*
 * Steers the one music player, which is looked up by its tag on each call and not held in between.
 * Volume changes go through DoVol and DoFade, which share fade_ and stop the previous fade, as two
 * at once would write the same volume. A share is multiplied by the stored music volume, so 0.5 of
 * a stored 0.8 fades to 0.4.
 */
#include "game/common/music.h"

#include "engine/scene/game.h"
#include "game/common/preference_keys.h"

namespace vesk {

Ref<MusicPlayer> MusicPlayer::find(Game& game) { return game.scene.findTagged<MusicPlayer>(tag); }

void MusicPlayer::DoVol(float time, float vol) {
    obeyMusicSwitch(source());
    // A completed DoFade leaves the source disabled.
    source().setEnabled(true);
    // A DoFade left running would disable the source again at its end.
    if (fade_) fade_->stop();
    fade_ = tweenField(source(), source().volume, vol, {.seconds = time, .realTime = true});
}

void MusicPlayer::DoFade() {
    if (fade_) fade_->stop();
    fade_ = tweenField(source(), source().volume, 0,
                       {.realTime = true, .onComplete = [this] { source().setEnabled(false); }});
}

void fadeMusic(Game& game, float share, float seconds) {
    if (const auto player = MusicPlayer::find(game))
        player->DoVol(seconds, share * game.prefs.getFloat(pref::musicVolume));
}

void playMusic(Game& game, Asset<AudioClip> clip, float share, float seconds) {
    const auto player = MusicPlayer::find(game);
    if (!player) return;
    // Comes before play because it enables the source, which an earlier fade may have disabled.
    fadeMusic(game, share, seconds);
    player->source().clip = std::move(clip);
    player->source().play();
}

void playMusicAtFullVolume(Game& game, Asset<AudioClip> clip) {
    const auto player = MusicPlayer::find(game);
    if (!player) return;
    player->DoVol(1, 1);
    player->source().clip = std::move(clip);
    player->source().play();
}

void playMenuMusic(Game& game, float share) {
    const auto player = MusicPlayer::find(game);
    if (!player) return;
    if (player->source().isPlaying() && player->source().clip == player->menuclip)
        fadeMusic(game, share);
    else
        playMusic(game, player->menuclip, share);
}

void playFinishMusic(Game& game) {
    // The check spares fetching the clip when nothing could play it.
    if (MusicPlayer::find(game)) playMusic(game, game.resources.get<AudioClip>("finish"));
}

void fadeOutMusic(Game& game) {
    if (const auto player = MusicPlayer::find(game)) player->DoFade();
}

void stopMusic(Game& game) {
    if (const auto player = MusicPlayer::find(game)) player->source().stop();
}

void obeyMusicSwitch(AudioSource& source) {
    // Muting leaves the volume alone, so fades keep their course and the music returns at the
    // right level.
    source.mute = source.prefs().getInt(pref::musicOff) == 1 || source.game().shared<MusicHush>().hushed;
}

}  // namespace vesk
