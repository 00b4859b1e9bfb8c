/*
 * Small behaviours attached to the wheel game's nodes, each working from its own node or the
 * references set on it. Two reach further: `updateTextOnly` reads the wheel's refill size once at
 * start, and `ParticleControle` clears the game's `CurrentSpinning`.
 */
#include "game/minigames/wheel/panel_helpers.h"

#include "engine/render/particle_system.h"
#include "game/minigames/wheel/spin_game.h"
#include "game/minigames/wheel/wheel.h"

namespace vesk {

void ButtonTextColor::onStart() {
    if (!btn) btn = node().get<Button>();
    if (!textM) textM = node().getInChildren<Label>();
    // The caption's own colour replaces whatever `color1` was set to; that value stays only when
    // no label is found.
    if (textM) color1 = textM->color;
}

void ButtonTextColor::onUpdate() {
    const bool lit = btn && btn->interactable && !btn->pressed();
    buttonPressed = btn && btn->pressed();
    for (const Ref<Label>& label : {textM, textBet})
        if (label) label->color = lit ? color1 : color2;
}

void rotationIcons::onLateUpdate() {
    // With the wheel at 30 degrees the icon takes -30, so the two turns cancel out.
    if (rectWheel) node().setLocalEulerAngles({0, 0, -rectWheel->localEulerAngles().z});
}

void ForceScrolling::ForceScoll() {
    if (sr && sr->content) sr->content->at.y = 0;
}

void ParticleControle::onUpdate() {
    const Ref<ParticleSystem> particles = node().get<ParticleSystem>();
    if (!particles) return;
    if (particles->playing()) {
        played_ = true;
        return;
    }
    // A system that has not begun yet also counts as not playing, so the node is hidden only after
    // play was seen once. The exchange rearms this for the next showing.
    if (!std::exchange(played_, false)) return;
    node().setActive(false);
    if (node().tag() == "CoinFlux")
        if (const auto game = scene().find<GameManagerGM5>()) game->CurrentSpinning = false;
}

void PlaySoundShield::DisableSparkle() {
    constexpr float shimmer = 1.5f;  // seconds
    after(shimmer, [this] {
        if (Sparkle) Sparkle->setActive(false);
    });
}

void updateTextOnly::onStart() {
    const Ref<WheelManager> wheel = scene().find<WheelManager>();
    if (const Ref<Label> label = node().get<Label>(); wheel && label)
        label->setText(std::to_string(wheel->popitkaAtStart));
}

}  // namespace vesk
