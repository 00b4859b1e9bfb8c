/*
 * Starts the music of a scene: the music player plays once created and fades up on start, while
 * musicConstr asks for its own clip.
 */
#include "game/career/audio/music_player.h"

#include "engine/scene/game.h"
#include "game/common/animation_settings.h"
#include "game/common/only_one.h"

namespace vesk {

void UpDownVolume::onCreate() {
    obeyMusicSwitch(source());
    // keepAsOnlyOne stands first because && would skip it for a muted source.
    source().setEnabled(keepAsOnlyOne(node()) && !source().mute);
    source().play();
}

void UpDownVolume::onStart() {
    constexpr float fadeInSeconds = 3;
    if (!node().doomed()) fadeMusic(game(), 1, fadeInSeconds);
}

void musicConstr::onCreate() { ensureAnimationSettings(scene()); }
void musicConstr::onStart() { playMusic(game(), resources().get<AudioClip>("construction"), 1, 0.3f); }

}  // namespace vesk
