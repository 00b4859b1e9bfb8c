/*
 * Fades pictures and music with linear or timed tweens. The faders run anew at each enabling,
 * while the curtains run once, in real time, and may then remove their node. The finale's music
 * clears away the music player when created, but stays as it is until `StartM` is called.
 */
#include "game/decor/faders.h"

#include "engine/render/flat_renderers.h"
#include "engine/ui/image.h"
#include "game/common/music.h"
#include "game/common/preference_keys.h"

namespace vesk {
namespace {

Ref<Tween> fadeAlpha(Component& picture, Color& color, float to, float seconds, bool realTime = false) {
    return tweenField(picture, color.a, to, {.seconds = seconds, .ease = Ease::Linear, .realTime = realTime});
}

}  // namespace

void FadeIn::fade(Component& picture, Color& color) {
    // Two tweens at once would both write the same alpha when a picture is quickly disabled and
    // enabled again.
    if (fade_) fade_->stop();
    fade_ = fadeAlpha(picture, color, to, time);
}

void fader::onEnable() {
    Graphic& image = *node().get<Graphic>();
    image.color.a = 0;
    fade(image, image.color);
}

void faderRend::onEnable() {
    FlatRenderer& sprite = *node().get<FlatRenderer>();
    fade(sprite, sprite.color);
}

void Curtain::onStart() {
    Image& image = *(plan_.onChild ? *node().children().at(0) : node()).get<Image>();
    // Only the colour turns black; the fade begins from the alpha the image already has.
    image.color = {0, 0, 0, image.color.a};
    // A curtain belongs to the screen, not to the game's time: a pause under way does not hold it.
    fadeAlpha(image, image.color, plan_.to, plan_.seconds, true);
    if (plan_.removesItself) start(removeAfterFade());
}

Sequence Curtain::removeAfterFade() {
    // The wait is in real time like the fade, with a margin: a two-second curtain goes after 2.1
    // seconds.
    co_await realSeconds(plan_.seconds + 0.1f);
    node().destroy();
}

void anim60::onCreate() {
    if (const Ref<Node> player = scene().findTagged(MusicPlayer::tag)) player->destroy();
}

void anim60::StartM() {
    AudioSource& source = *node().get<AudioSource>();
    obeyMusicSwitch(source);
    source.play();
    tweenField(source, source.volume, prefs().getFloat(pref::musicVolume), {.seconds = 5});
}

}  // namespace vesk
