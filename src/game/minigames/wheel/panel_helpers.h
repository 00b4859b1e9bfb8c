#pragma once

#include "engine/scene/action.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/decor/shakes.h"

namespace vesk {

/// Dims a button's caption, and `textBet` beside it, while the button can't be pressed or is being pressed.
class ButtonTextColor final : public Component {
public:
    Color color1, color2;
    Ref<Label> textBet, textM;
    Ref<Button> btn;
    bool buttonPressed = false;

    COMPONENT(ButtonTextColor, FIELDS(color1, color2, textBet, textM, btn, buttonPressed))

private:
    void onStart() override;
    void onUpdate() override;
};

/// Hides a rising text once its animation is over.
class DisableFloating final : public Component {
public:
    Ref<Node> FloatingText;

    void DisableTextFloat() {
        if (FloatingText) FloatingText->setActive(false);
    }

    COMPONENT(DisableFloating, FIELDS(FloatingText), OPERATIONS(DisableTextFloat))
};

/// Keeps an icon on the wheel upright while the wheel turns.
class rotationIcons final : public Component {
public:
    Ref<Node> rectWheel;

    COMPONENT(rotationIcons, FIELDS(rectWheel))

private:
    void onLateUpdate() override;
};

/// Drifts round a circle in the plane z = 0.
class rotateWheelMG5 final : public CirclingShake {
public:
    rotateWheelMG5() : CirclingShake(1, 4) {}

    DERIVED_COMPONENT(rotateWheelMG5, CirclingShake)

private:
    void onStart() override { _centre = node().localPosition(); }
    void onUpdate() override { node().setLocalPosition({Vec2(_centre) + nextOffset(), 0}); }
};

/// Shows how many attempts a refill gives.
class updateTextOnly final : public Component {
public:
    COMPONENT(updateTextOnly)

private:
    void onStart() override;
};

/// Takes its list back to the top.
class ForceScrolling final : public Component {
public:
    Ref<ScrollView> sr;

    void ForceScoll();

    COMPONENT(ForceScrolling, FIELDS(sr), OPERATIONS(ForceScoll))
};

/// Hides its node once its particles have all gone. The flight of the coins also ends the spin.
class ParticleControle final : public Component {
public:
    COMPONENT(ParticleControle)

private:
    void onUpdate() override;

    bool played_ = false;
};

/// Lets a shield's shimmer fade a moment after the shield has gone up.
class PlaySoundShield final : public Component {
public:
    Ref<Node> Sparkle;

    void DisableSparkle();

    COMPONENT(PlaySoundShield, FIELDS(Sparkle), OPERATIONS(DisableSparkle))
};

/// Passes an animation's events on to calls that the data binds, on any node.
class SendEvent final : public Component {
public:
    Action Event1, Event2, Event3;

    void InvokeEvent1() { Event1(node()); }
    void InvokeEvent2() { Event2(node()); }
    void InvokeEvent3() { Event3(node()); }

    COMPONENT(SendEvent, FIELDS(Event1, Event2, Event3), OPERATIONS(InvokeEvent1, InvokeEvent2, InvokeEvent3))
};

}  // namespace vesk
