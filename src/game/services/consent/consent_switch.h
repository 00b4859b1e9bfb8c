#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace vesk {

/// An on and off switch whose knob slides between two places, and whose colours may follow its value.
class EditorConsentDialogToggleSwitch2 final : public Selectable {
public:
    Ref<Image> switchObject;  ///< the knob
    Ref<Image> background;    ///< the track behind it
    bool m_IsOn = false;
    Vec2 isOnPosition, isOffPosition;  ///< of the knob's rectangle
    float animationDuration = 3;       ///< seconds of the knob's travel
    bool toggleColor = false;
    Color switchOnColor, switchOffColor, backgroundOnColor, backgroundOffColor;  ///< white unless set
    Action onValueChanged;                                                       ///< is given the new value

    bool isOn() const { return m_IsOn; }
    void setIsOn(bool value) { Set(value); }
    float AnimationDuration() const { return animationDuration; }
    void setAnimationDuration(float seconds);

    void Set(bool value, bool sendCallback = true);
    void Toggle();
    void onPointerClick(const PointerEvent&) override { Toggle(); }

    DERIVED_COMPONENT(EditorConsentDialogToggleSwitch2, Selectable,
                      FIELDS(switchObject, background, m_IsOn, isOnPosition, isOffPosition, animationDuration,
                             toggleColor, switchOnColor, switchOffColor, backgroundOnColor,
                             backgroundOffColor, onValueChanged),
                      OPERATIONS(Set, Toggle))

private:
    void onStart() override { playEffect(); }
    void onEnable() override;
    void onUpdate() override;
    void playEffect();

    bool moving_ = false;
    float elapsed_ = 0;
    Vec2 from_;
};

/// Shows on the switch beside it whether the engine collects analytics, and passes the player's change on.
class AnalTogle final : public Component {
public:
    static constexpr auto storedKey =
        "AnalyticsEnabled";  ///< 1 while collection is on, so that it outlasts a run

    bool enableAnalit = false;
    Ref<EditorConsentDialogToggleSwitch2> toggle;

    void Switched(bool on);

    COMPONENT(AnalTogle, FIELDS(enableAnalit), OPERATIONS(Switched))

private:
    void onEnable() override;
    Sequence show();
};

/// Shows one of the privacy flags on the switch beside it, and stores the player's change.
class ConsentFlagSwitch final : public Component {
public:
    enum class Flag { UserConsent, AgeRestricted, LocationConsent };

    Flag flag = Flag::UserConsent;

    void Store(bool on);

    COMPONENT(ConsentFlagSwitch, FIELDS(flag), OPERATIONS(Store))

private:
    void onStart() override;
};

/// The start-up step for the tracking-permission request, which a desktop, like Android, does not ask.
class ATTManager final : public Component {
public:
    COMPONENT(ATTManager)

private:
    void onStart() override { start(request()); }
    Sequence request() { co_return; }
};

// Marks on the privacy page's switches and the ads' node. They do nothing, and no code looks for them.
class AdsPersToggle final : public Component {
public:
    COMPONENT(AdsPersToggle)
};
class Initad final : public Component {
public:
    COMPONENT(Initad)
};
class privacyN final : public Component {
public:
    COMPONENT(privacyN)
};
class removePriv final : public Component {
public:
    COMPONENT(removePriv)
};

}  // namespace vesk
