#pragma once

#include <bitset>
#include <variant>

#include "engine/core/codec.h"
#include "engine/core/system.h"
#include "engine/input/keys.h"

namespace vesk {

class Game;

/// A finger on the screen, or the mouse while its left button is down. Positions are pixels from the bottom
/// left.
struct Pointer {
    static constexpr int mouse = -1;
    int id = mouse;
    Vec2 position, delta;
    bool began = false, ended = false;  ///< in this frame; a quick tap is both
};

namespace input_event {
struct KeyChange {
    Key key;
    bool down;
};
struct PadChange {
    PadButton button;
    bool down;
};
struct PadMove {
    PadAxis axis;
    float value;
};
struct PointerChange {
    int id;
    Vec2 position;
    bool down;
};
struct PointerMove {
    int id;
    Vec2 position;
};
struct Scroll {
    float notches;
};
struct Tilt {
    Vec3 gravity;
};
struct Typing {
    std::string text;
};
}  // namespace input_event

using InputEvent = std::variant<input_event::KeyChange, input_event::PadChange, input_event::PadMove,
                                input_event::PointerChange, input_event::PointerMove, input_event::Scroll,
                                input_event::Tilt, input_event::Typing>;

/// The state of the keyboard, mouse, fingers and gamepads in this frame. All gamepads count as one.
/// Named axes and buttons are in `settings/input.yaml`.
class Input final : public System {
public:
    enum class Source { Pointer, Keyboard, Gamepad };

    explicit Input(Game& game);

    /// Takes effect at the start of the next frame. The window and the play-test tool both come in here.
    void post(InputEvent event) { queue_.push_back(event); }

    bool held(Key key) const { return !muted && held_[slot(key)]; }
    bool pressed(Key key) const { return !muted && pressed_[slot(key)]; }
    bool released(Key key) const { return !muted && released_[slot(key)]; }
    bool held(PadButton button) const { return !muted && held_[slot(button)]; }
    bool pressed(PadButton button) const { return !muted && pressed_[slot(button)]; }
    bool released(PadButton button) const { return !muted && released_[slot(button)]; }
    bool held(std::string_view button) const { return !muted && (held_ & slots(button)).any(); }
    bool pressed(std::string_view button) const { return !muted && (pressed_ & slots(button)).any(); }
    bool released(std::string_view button) const { return !muted && (released_ & slots(button)).any(); }
    bool anyPressed() const;  ///< a key, a button or a finger went down

    float axis(PadAxis axis) const { return muted ? 0 : padAxes_[static_cast<std::size_t>(axis)]; }
    float axis(std::string_view name) const;  ///< keys ease in and out
    float rawAxis(std::string_view name) const;

    std::span<const Pointer> pointers() const { return muted ? std::span<const Pointer>() : pointers_; }
    Vec2 mousePosition() const { return mouse_; }
    float scroll() const { return muted ? 0 : scroll_; }
    Vec3 tilt() const { return tilt_; }  ///< gravity in g: x to the screen's right, y to its top
    std::string_view typed() const {
        return muted ? std::string_view() : typed_;
    }  ///< in this frame, as UTF-8
    Source lastSource() const { return lastSource_; }

    /// Takes a press for itself: until it is pressed anew, nobody else sees that button down.
    void consume(std::string_view button);
    /// The same for every key and button, as under a card that has had its pick.
    void consumeAll() {
        held_.reset();
        pressed_.reset();
    }

    bool muted = false;  ///< everything reads as idle, as under a full-screen card
    int gamepadCount = 0;

private:
    using Slots = std::bitset<96>;
    enum class MouseAxis { X, Y, Wheel };
    struct NamedButton {
        std::vector<Key> keys;
        std::vector<PadButton> pad;
        RECORD(NamedButton, FIELDS(keys, pad))
    };
    struct NamedAxis {
        NamedButton negative, positive;
        std::optional<PadAxis> stick;
        std::optional<MouseAxis> mouse;
        float attack = 3, release = 3;  // per second
        float eased = 0;
        RECORD(NamedAxis, FIELDS(negative, positive, stick, mouse, attack, release))
    };
    struct Bindings {
        std::map<std::string, NamedAxis, std::less<>> axes;
        std::map<std::string, NamedButton, std::less<>> buttons;
        RECORD(Bindings, FIELDS(axes, buttons))
    };

    static std::size_t slot(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t slot(PadButton button) { return 64 + static_cast<std::size_t>(button); }
    static Slots slots(const NamedButton& button);
    Slots slots(std::string_view button) const;
    float digitalValue(const NamedAxis& axis) const;
    float withAnalogue(const NamedAxis& axis, float digital) const;

    void beginFrame() override;
    void change(std::size_t slot, bool down);
    void apply(input_event::KeyChange event);
    void apply(input_event::PadChange event);
    void apply(input_event::PadMove event);
    void apply(input_event::PointerChange event);
    void apply(input_event::PointerMove event);
    void apply(input_event::Scroll event) { scroll_ += event.notches; }
    void apply(input_event::Tilt event) { tilt_ = event.gravity; }
    void apply(const input_event::Typing& event) { typed_ += event.text; }

    Game& game_;
    Bindings bindings_;
    std::vector<InputEvent> queue_;
    Slots held_, pressed_, released_;
    std::array<float, 6> padAxes_{};
    std::vector<Pointer> pointers_;
    Vec2 mouse_{-1}, mouseDelta_;
    float scroll_ = 0;
    Vec3 tilt_;
    std::string typed_;
    Source lastSource_ = Source::Pointer;
};

}  // namespace vesk
