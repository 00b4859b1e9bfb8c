/*
 * Slides a two-state switch and ties stored settings to it. Set() ignores an equal value,
 * otherwise starts the slide through playEffect() and, if asked, tells the listeners; onUpdate()
 * then moves the knob. AnalTogle and ConsentFlagSwitch put the current setting on the switch when
 * they come up, and their operations write a new one back.
 */
#include "game/services/consent/consent_switch.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/services/consent/privacy.h"

namespace vesk {

void EditorConsentDialogToggleSwitch2::setAnimationDuration(float seconds) {
    // A negative duration is ignored and the old one stays, since playEffect() refuses to move the
    // knob with one.
    if (seconds >= 0) animationDuration = seconds;
}

void EditorConsentDialogToggleSwitch2::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) return;
    m_IsOn = value;
    playEffect();
    if (sendCallback) onValueChanged(node(), m_IsOn);
}

void EditorConsentDialogToggleSwitch2::Toggle() {
    if (live() && interactable) Set(!m_IsOn);
}

void EditorConsentDialogToggleSwitch2::onEnable() {
    if (switchObject) playEffect();
}

void EditorConsentDialogToggleSwitch2::playEffect() {
    moving_ = false;
    if (!switchObject || animationDuration < 0) return;
    if (toggleColor) {
        switchObject->color = m_IsOn ? switchOnColor : switchOffColor;
        if (background) background->color = m_IsOn ? backgroundOnColor : backgroundOffColor;
    }
    // The slide begins where the knob is now, so a switch flipped back in mid-travel turns round
    // without a jump.
    from_ = switchObject->node().get<Rect>()->at;
    elapsed_ = 0;
    moving_ = true;
}

void EditorConsentDialogToggleSwitch2::onUpdate() {
    Selectable::onUpdate();
    if (!moving_) return;
    if (!switchObject) {
        moving_ = false;
        return;
    }
    const Vec2 target = m_IsOn ? isOnPosition : isOffPosition;
    Vec2& at = switchObject->node().get<Rect>()->at;
    elapsed_ += clock().unscaledDt;  // a paused level's settings move it too
    // The travel is linear: with a duration of 3 s, the knob is halfway after 1.5 s. The first
    // update past the end puts it exactly on the target and stops the motion.
    if (elapsed_ <= animationDuration) {
        at = from_ + (target - from_) * std::clamp(elapsed_ / animationDuration, 0.f, 1.f);
    } else {
        at = target;
        moving_ = false;
    }
}

void AnalTogle::onEnable() {
    toggle = node().get<EditorConsentDialogToggleSwitch2>();
    enableAnalit = game().shared<Device>().analyticsEnabled;
    start(show());
}

Sequence AnalTogle::show() {
    co_await realSeconds(0.1f);
    // The member is read after the wait, so a change made through Switched() in the meantime is
    // the one shown.
    if (toggle) toggle->Set(enableAnalit);
}

void AnalTogle::Switched(bool on) {
    game().shared<Device>().analyticsEnabled = enableAnalit = on;
    prefs().setInt(storedKey, on ? 1 : 0);
}

void ConsentFlagSwitch::onStart() {
    const auto shown = node().get<EditorConsentDialogToggleSwitch2>();
    if (!shown) return;
    const bool on = flag == Flag::UserConsent     ? YandexPrivacy::UserConsent(game())
                    : flag == Flag::AgeRestricted ? YandexPrivacy::AgeRestricted(game())
                                                  : YandexPrivacy::LocationConsent(game());
    // Sent without the callback: the value has just been read from the privacy flags, and a
    // listener wired to Store() would only write it back.
    shown->Set(on, false);
}

void ConsentFlagSwitch::Store(bool on) {
    switch (flag) {
        case Flag::UserConsent: return YandexPrivacy::SetUserConsent(game(), on);
        case Flag::AgeRestricted: return YandexPrivacy::SetAgeRestricted(game(), on);
        case Flag::LocationConsent: return YandexPrivacy::SetLocationConsent(game(), on);
    }
}

}  // namespace vesk
