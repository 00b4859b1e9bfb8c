/*
 * Turns pointer and key events into changes of the controls' values. The set methods ignore a
 * value that is already there and otherwise report the change, first through the signal and then
 * through the action. Toggles, sliders and dropdowns copy their value to their visible parts in
 * onLateUpdate, so a value written directly shows too. The shared base eases a single emphasis
 * number, from which adjust derives highlight and size.
 */
#include "engine/ui/controls.h"

#include "engine/scene/game.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace vesk {

void Selectable::adjust(Frame& frame) const {
    if (!interactable) frame.alpha *= offAlpha;
    if (emphasis_ == 0) return;
    // With a growth of 0.03, full emphasis gives a highlight of 0.12 and a scale of 1.03, and a
    // press gives -0.12 and 0.97.
    frame.highlight = 0.12f * emphasis_;
    frame.scaleAboutCenter(1 + growth * emphasis_);
}

void Selectable::onUpdate() {
    constexpr float speed = 12;  // a second
    const float target = !interactable ? 0 : pressed_ ? -1.f : game().shared<Interface>().pointsAt(node());
    // Going from rest to full emphasis takes 1/12 s. Unscaled time keeps this going while game
    // time stands still.
    emphasis_ = moveTowards(emphasis_, target, speed * clock().unscaledDt);
}

void Button::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (interactable) onPress(node());
}

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    clicked();
    onClick(node());
}

void Toggle::set(bool on) {
    // The new state is stored before the others are switched off, so their handlers already see
    // this toggle as on. They report their change before this one does.
    if (std::exchange(isOn, on) == on) return;
    if (on && group)
        for (const Ref<Toggle>& other : group->getAllInChildren<Toggle>())
            if (other.get() != this) other->set(false);
    changed(on);
    onChanged(node(), on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    // In a group a click can only switch on, so clicking the active toggle does not leave the
    // group without one.
    if (interactable) set(group || !isOn);
}

void Toggle::onLateUpdate() {
    if (onMark) onMark->setActive(isOn);
    if (offMark) offMark->setActive(!isOn);
}

void Slider::set(float newValue) {
    // The inner max keeps the bounds in order, as clamp requires; with maxValue below minValue the
    // result is minValue.
    newValue =
        std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
    if (std::exchange(value, newValue) == newValue) return;
    changed(value);
    onChanged(node(), value);
}

bool Slider::steer(glm::ivec2 direction) {
    if (!interactable || direction[vertical] == 0) return false;
    // A range of 0 to 1 moves by 0.05. With whole numbers, 0 to 30 gives 1.5, rounded up to 2, so
    // a step is never lost to rounding.
    const float step = (maxValue - minValue) / 20;
    set(value + static_cast<float>(direction[vertical]) * (wholeNumbers ? std::ceil(step) : step));
    // The key counts as used even at the end of the track, so the focus does not jump away there.
    return true;
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    // A press on the track moves the value there at once. A key press must not, or its position
    // would set the value.
    if (event.id != PointerEvent::keyboard) onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!interactable) return;
    // The handle is anchored within its parent, so that is the track to measure against.
    const Frame track = frameOf(handle ? *handle->node().parent() : node());
    const float along = track.toLocal(event.position)[vertical];
    set(lerp(minValue, maxValue, inverseLerp(track.box.min[vertical], track.box.max[vertical], along)));
}

void Slider::onLateUpdate() {
    const float share = inverseLerp(minValue, maxValue, value);
    if (fill) fill->anchor.max[vertical] = share;
    if (handle) handle->anchor.min[vertical] = handle->anchor.max[vertical] = share;
}

void Dropdown::set(int index) {
    // The range is checked before the exchange, so a bad index leaves the value untouched.
    if (index < 0 || index >= std::ssize(options) || std::exchange(value, index) == index) return;
    changed(value);
    onChanged(node(), value);
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    Node& popup = scene().instantiate("widgets/dropdownList");
    Rect& list = *popup.find("List")->get<Rect>();
    Rect& items = *popup.find("Items")->get<Rect>();
    for (int index = 0; index < std::ssize(options); ++index) {
        Node& item = scene().instantiate("widgets/dropdownItem", {items.node()});
        item.setName(options[index]);
        item.getInChildren<Label>()->setText(options[index]);
        // The current choice is marked as first, which is where the focus starts in the opened
        // list.
        item.get<Button>()->first = index == value;
        item.get<Button>()->clicked.connect(*this, [this, index, &popup] {
            popup.destroy();
            set(index);
        });
        items.size.y += item.get<Rect>()->size.y;
    }
    // The list hangs from this control, as far down as the screen has room.
    const Frame screen = frameOf(popup);
    const Box2 own = frameOf(node()).bounds();
    // Pixels become canvas units here. A lower edge at 300 pixels with a scale of 2 leaves 150
    // units below it, so items 220 high get a list of 150.
    list.at = own.min / screen.restingScale;
    list.size = {own.size().x / screen.restingScale, std::min(items.size.y, list.at.y)};
}

void Dropdown::onLateUpdate() {
    if (caption && value >= 0 && value < std::ssize(options)) caption->setText(options[value]);
}

void ScrollView::scrollBy(float units) {
    // Content 500 high in a view of 200 can scroll from 0 to 300. Content shorter than the view
    // stays at 0.
    const float hidden = frameOf(content->node()).box.size().y - frameOf(node()).box.size().y;
    content->at.y = std::clamp(content->at.y + units, 0.f, std::max(hidden, 0.f));
}

void ScrollView::onDrag(const PointerEvent& event) { scrollBy(event.delta.y / frameOf(node()).restingScale); }

void ScrollView::onScroll(float notches) { scrollBy(-48 * notches); }

void ScrollView::bringIntoView(const Node& item) {
    const Frame view = frameOf(node());
    const Box2 wanted = frameOf(item).bounds();
    // Both are positive only where the item sticks out. An item 30 pixels below the view scrolls
    // the content up by that much, and one fully inside asks for no movement.
    const float below = view.bounds().min.y - wanted.min.y, above = wanted.max.y - view.bounds().max.y;
    scrollBy((std::max(below, 0.f) - std::max(above, 0.f)) / view.restingScale);
}

}  // namespace vesk
