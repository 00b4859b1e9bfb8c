#pragma once

#include "engine/core/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

namespace vesk {

class Label;

/// A control: it lights up under the mouse, sinks when pressed, and takes the keyboard's focus.
class Selectable : public Element, public PointerHandler {
public:
    bool interactable = true;
    bool focusable = true;   ///< off for what is on screen while the keys drive
    bool first = false;      ///< has the focus when its screen opens
    std::string shortcut;    ///< a named button that presses it, such as "Cancel"
    float offAlpha = 0.45f;  ///< while not interactable
    float growth = 0.03f;    ///< under the mouse or the focus

    bool pressed() const { return pressed_; }
    /// Whether it uses that arrow key itself, which then does not move the focus.
    virtual bool steer(glm::ivec2) { return false; }

    void adjust(Frame& frame) const override;
    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }

    COMPONENT(Selectable, FIELDS(interactable, focusable, first, shortcut, offAlpha, growth))

protected:
    void onUpdate() override;
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
    float emphasis_ = 0;  // -1 pressed, 1 pointed at
};

class Button final : public Selectable {
public:
    Action onClick, onPress;
    Signal<> clicked;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent&) override;

    DERIVED_COMPONENT(Button, Selectable, FIELDS(onClick, onPress))
};

/// A switch, or one of a set of radio buttons. Writing `isOn` tells nobody; `set` does.
class Toggle final : public Selectable {
public:
    bool isOn = false;
    Ref<Node> onMark, offMark;  ///< shown in that state
    Ref<Node> group;            ///< of the toggles below this node only one is on
    Action onChanged;           ///< is given the new state
    Signal<bool> changed;

    void set(bool on);
    void onPointerClick(const PointerEvent&) override;

    DERIVED_COMPONENT(Toggle, Selectable, FIELDS(isOn, onMark, offMark, group, onChanged), OPERATIONS(set))

private:
    void onLateUpdate() override;
    void onStart() override { onLateUpdate(); }
};

/// A value along a track; when not interactable, a progress bar. Writing `value` tells nobody; `set` does.
class Slider final : public Selectable, public DragHandler {
public:
    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Rect> fill;    ///< stretched up to the value
    Ref<Rect> handle;  ///< anchored at the value
    Action onChanged;  ///< is given the new value
    Signal<float> changed;

    void set(float newValue);
    bool steer(glm::ivec2 direction) override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    DERIVED_COMPONENT(Slider, Selectable,
                      FIELDS(value, minValue, maxValue, wholeNumbers, vertical, fill, handle, onChanged),
                      OPERATIONS(set))

private:
    void onLateUpdate() override;
    void onStart() override { onLateUpdate(); }
};

/// A choice that opens as a list.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Action onChanged;  ///< is given the new index
    Signal<int> changed;

    void set(int index);
    void onPointerClick(const PointerEvent&) override;

    DERIVED_COMPONENT(Dropdown, Selectable, FIELDS(options, value, caption, onChanged), OPERATIONS(set))

private:
    void onLateUpdate() override;
};

/// Lets a taller `content` be dragged, wheeled or focused up and down behind this node's `Mask`.
class ScrollView final : public Element, public DragHandler {
public:
    Ref<Rect> content;  ///< anchored at the top

    void bringIntoView(const Node& item);
    void onDrag(const PointerEvent& event) override;
    void onScroll(float notches) override;

    COMPONENT(ScrollView, FIELDS(content))

private:
    void scrollBy(float units);
};

}  // namespace vesk
