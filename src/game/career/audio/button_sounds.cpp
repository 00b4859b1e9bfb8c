/*
 * Plays interface sounds through a shared source and, for buttons, checks whether the control is
 * usable first. An unusable one goes to refuse(), which does nothing unless a derived class
 * overrides it.
 */
#include "game/career/audio/button_sounds.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "game/common/only_one.h"

namespace vesk {

void UpDownButtons::onCreate() { keepAsOnlyOne(node()); }

void ControlSound::onStart() {
    // With no tagged source in the scene, the one set on the component stays.
    if (const auto shared = scene().findTagged<AudioSource>("buttons")) source = shared;
}

void ControlSound::play(const Asset<AudioClip>& clip) {
    if (source) source->playOneShot(clip);
}

void ButtonClickSound::OnPointerUp() {
    answer(ClickSound);
    log().info("{}No longer being clicked", node().name());
}

void ButtonClickSound::answer(const Asset<AudioClip>& clip) {
    // A node without a Selectable counts as usable.
    if (const Ref<Selectable> control = node().get<Selectable>(); control && !control->interactable)
        refuse();
    else
        play(clip);
}

void ButtonClickSoundLevelEnter::refuse() {
    // A quick tap is a press and a click, but one refusal.
    if (shake_) return;
    play(ErrorSound);
    // The stored tween is what the test above checks.
    shake_ = shakePosition(*this, node(), {.strength = {11, 0, 0}, .vibrato = 1, .randomness = 33},
                           {.seconds = 0.5f});
}

}  // namespace vesk
