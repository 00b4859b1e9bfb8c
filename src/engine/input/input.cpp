/*
 * Turns the events queued since the last frame into the state that the game reads in this one.
 * beginFrame first clears what held for one frame only, then applies the queue in order, and eases
 * the named axes last, since they follow the keys held by then. Keys and pad buttons share one set
 * of bits, so a named button is a mask over it.
 */
#include "engine/input/input.h"

#include "engine/scene/game.h"

namespace vesk {
namespace {

constexpr float stickDeadZone = 0.15f;
constexpr float mouseAxisPerPixel = 0.1f;

// Throws for an unknown name, so that a misspelt one does not pass for a button at rest.
const auto& named(const auto& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("settings/input.yaml has no '{}'", name));
    return found->second;
}

}  // namespace

Input::Input(Game& game)
    : game_(game), bindings_(read<Bindings>(game.resources.file("settings", "input"), game.resources)) {}

Input::Slots Input::slots(const NamedButton& button) {
    Slots all;
    for (const Key key : button.keys) all.set(slot(key));
    for (const PadButton each : button.pad) all.set(slot(each));
    return all;
}

Input::Slots Input::slots(std::string_view button) const { return slots(named(bindings_.buttons, button)); }

bool Input::anyPressed() const {
    return !muted && (pressed_.any() || std::ranges::any_of(pointers_, &Pointer::began));
}

void Input::consume(std::string_view button) {
    // With the held bit gone, the later key-up changes nothing and so reports no release either.
    held_ &= ~slots(button);
    pressed_ &= ~slots(button);
}

float Input::digitalValue(const NamedAxis& axis) const {
    return static_cast<float>((held_ & slots(axis.positive)).any() - (held_ & slots(axis.negative)).any());
}

float Input::withAnalogue(const NamedAxis& named, float digital) const {
    if (muted) return 0;
    if (named.mouse)
        return named.mouse == MouseAxis::Wheel ? scroll_
                                               : mouseDelta_[named.mouse == MouseAxis::Y] * mouseAxisPerPixel;
    const float stick = named.stick ? axis(*named.stick) : 0;
    // The stronger one wins, as a sum of stick and keys could go past 1.
    return std::abs(stick) > std::abs(digital) ? stick : digital;
}

float Input::axis(std::string_view name) const {
    const NamedAxis& found = named(bindings_.axes, name);
    return withAnalogue(found, found.eased);
}

float Input::rawAxis(std::string_view name) const {
    const NamedAxis& found = named(bindings_.axes, name);
    return withAnalogue(found, digitalValue(found));
}

void Input::beginFrame() {
    pressed_ = released_ = {};
    mouseDelta_ = {};
    scroll_ = 0;
    typed_.clear();
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
    // Only id and position carry over; delta and began start afresh.
    for (Pointer& pointer : pointers_) pointer = {pointer.id, pointer.position};

    for (const InputEvent& event : std::exchange(queue_, {}))
        std::visit([&](auto each) { apply(each); }, event);

    for (auto& [name, axis] : bindings_.axes) {
        const float target = digitalValue(axis);
        // A key for the other direction drops what is left of the old push, so the axis starts
        // from 0 instead of easing back first.
        if (target * axis.eased < 0) axis.eased = 0;
        axis.eased = moveTowards(axis.eased, target,
                                 (target == 0 ? axis.release : axis.attack) * game_.clock.unscaledDt);
    }
}

void Input::change(std::size_t slot, bool down) {
    // A second down for a held slot is no new press. A tap within one frame sets both bits and
    // leaves the slot up.
    if (held_[slot] != down) (down ? pressed_ : released_).set(slot);
    held_[slot] = down;
}

void Input::apply(input_event::KeyChange event) {
    if (event.key == Key::None) return;
    change(slot(event.key), event.down);
    if (event.down && event.key < Key::MouseLeft) lastSource_ = Source::Keyboard;
}

void Input::apply(input_event::PadChange event) {
    change(slot(event.button), event.down);
    if (event.down) lastSource_ = Source::Gamepad;
}

void Input::apply(input_event::PadMove event) {
    // Rescales what lies beyond the dead zone, so that the value grows from 0 there: a raw 0.575
    // gives 0.425 / 0.85 = 0.5.
    const float push = inverseLerp(stickDeadZone, 1, std::abs(event.value));
    padAxes_[static_cast<std::size_t>(event.axis)] = push * sign(event.value);
    if (push > 0.3f) lastSource_ = Source::Gamepad;
}

void Input::apply(input_event::PointerChange event) {
    // Comes first, since a pointer marked as ended no longer moves and would lose its last
    // stretch.
    apply(input_event::PointerMove{event.id, event.position});
    if (event.id == Pointer::mouse) change(slot(Key::MouseLeft), event.down);
    // One that ended in this frame is still listed, so a second tap with the same id gets an entry
    // of its own.
    const auto current = std::ranges::find_if(
        pointers_, [&](const Pointer& each) { return each.id == event.id && !each.ended; });
    if (current != pointers_.end())
        current->ended = !event.down;
    else if (event.down)
        pointers_.push_back({.id = event.id, .position = event.position, .began = true});
    lastSource_ = Source::Pointer;
}

void Input::apply(input_event::PointerMove event) {
    if (event.id == Pointer::mouse) {
        // The position starts at -1, and the first real one must not count as a movement.
        if (mouse_.x >= 0) mouseDelta_ += event.position - mouse_;
        mouse_ = event.position;
    }
    for (Pointer& pointer : pointers_) {
        if (pointer.id != event.id || pointer.ended) continue;
        pointer.delta += event.position - pointer.position;
        pointer.position = event.position;
    }
}

}  // namespace vesk
