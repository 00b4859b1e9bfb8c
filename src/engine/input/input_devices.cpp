/*
 * Empties SDL's event queue and posts what matters to Input, in the game's own keys, buttons and
 * units. Each event goes through three handlers, one for keys, text, fingers and the sensor, one
 * for the mouse and one for gamepads, and each ignores kinds it does not know. Positions become
 * pixels of the given screen, counted from the bottom left.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include "engine/scene/game.h"

namespace vesk {
namespace {
using namespace input_event;

constexpr Uint32 subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// A scancode names the place of a key and not its letter, so a binding stays in the same spot on
// every keyboard layout.
Key keyFor(SDL_Scancode code) {
    // Letters and digits stand in the same order in both lists.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        // Android's back button arrives as AC_BACK.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_F11: return Key::F11;
        // Not None, which Input drops: an unlisted key still counts as a press of something. All
        // such keys share one slot.
        default: return Key::Other;
    }
}

// SDL measures from the top, so y is turned over: (0.25, 0.25) on a screen of 1280 by 720 is (320,
// 540).
Vec2 fromTopLeftShare(Vec2 share, Vec2 screen) { return Vec2{share.x, 1 - share.y} * screen; }

Vec2 mousePixel(Uint32 windowId, int x, int y, Vec2 screen) {
    // The mouse is reported in window points, which can be fewer than the pixels on a dense
    // display. If the window is not found, the screen's own size stands in.
    glm::ivec2 points = screen;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    // The half aims at the middle of a point: x = 0 in a window 640 wide is pixel 1 of 1280. The
    // lower bound of 1 avoids a division by zero.
    return fromTopLeftShare((Vec2(x, y) + 0.5f) / Vec2(max(points, 1)), screen);
}

}  // namespace

InputDevices::InputDevices(Game& game) : game_(game), input_(game.shared<Input>()) {
    // SDL would otherwise report a finger as a mouse as well, and one touch would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(subsystems) != 0) game.log.warning("No gamepads: {}", SDL_GetError());
    // SDL sends sensor events only for a sensor that is open. The loop goes on until one has
    // opened.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            accelerometer_.reset(SDL_SensorOpen(i), SDL_SensorClose);
}

InputDevices::~InputDevices() {
    // The deleters call SDL, so they must run before the subsystems shut down; left to themselves,
    // the members would go only after this body.
    gamepads_.clear();
    accelerometer_.reset();
    SDL_QuitSubSystem(subsystems);
}

void InputDevices::pump(Vec2 screen) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event, screen);
        handleMouse(event, screen);
        handleGamepad(event);
    }
}

void InputDevices::handle(const SDL_Event& event, Vec2 screen) {
    // The id has 64 bits. Its low 31 fit an int and are never negative, so no finger is taken for
    // Pointer::mouse, which is -1.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & INT_MAX); };
    const auto touched = [&] { return fromTopLeftShare({event.tfinger.x, event.tfinger.y}, screen); };
    switch (event.type) {
        case SDL_QUIT: game_.quitting = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats must stop here: once Input::consume has cleared the held bit, one would
            // count as a new press.
            if (!event.key.repeat)
                input_.post(KeyChange{keyFor(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT: input_.post(Typing{event.text.text}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            input_.post(PointerChange{finger(), touched(), event.type == SDL_FINGERDOWN});
            break;
        case SDL_FINGERMOTION: input_.post(PointerMove{finger(), touched()}); break;
        case SDL_SENSORUPDATE: {
            // The sensor counts in the device's upright frame, and the game is held on its side.
            const float* push = event.sensor.data;
            // At rest the sensor shows the push against gravity. One g along its x axis becomes
            // (0, -1, 0), which is down the screen.
            input_.post(Tilt{Vec3{push[1], -push[0], -push[2]} / SDL_STANDARD_GRAVITY});
            break;
        }
    }
}

void InputDevices::handleMouse(const SDL_Event& event, Vec2 screen) {
    if (event.type == SDL_MOUSEWHEEL) input_.post(Scroll{event.wheel.preciseY});
    if (event.type == SDL_MOUSEMOTION)
        input_.post(PointerMove{Pointer::mouse,
                                mousePixel(event.motion.windowID, event.motion.x, event.motion.y, screen)});
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return;

    const SDL_MouseButtonEvent& click = event.button;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The left button goes as a pointer, from which Input sets Key::MouseLeft itself; the other
    // two are plain keys.
    if (click.button == SDL_BUTTON_LEFT)
        input_.post(
            PointerChange{Pointer::mouse, mousePixel(click.windowID, click.x, click.y, screen), down});
    if (click.button == SDL_BUTTON_MIDDLE) input_.post(KeyChange{Key::MouseMiddle, down});
    if (click.button == SDL_BUTTON_RIGHT) input_.post(KeyChange{Key::MouseRight, down});
}

// Our buttons and axes stand in SDL's order. When a pad is pulled out, SDL itself releases them.
void InputDevices::handleGamepad(const SDL_Event& event) {
    switch (event.type) {
        // Here `which` is a device index, but on removal it is an instance id, so the map is keyed
        // by that id.
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                gamepads_[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(
                    pad, SDL_GameControllerClose);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: gamepads_.erase(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Later buttons in SDL's list, such as paddles, are left out.
            if (event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                input_.post(PadChange{static_cast<PadButton>(event.cbutton.button),
                                      event.cbutton.state == SDL_PRESSED});
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<PadAxis>(event.caxis.axis);
            // SDL has stick values grow downwards. Being a float, this factor also keeps the
            // division below from being one of whole numbers.
            const float upwards = axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1 : 1;
            if (axis <= PadAxis::RightTrigger)
                input_.post(PadMove{axis, upwards * event.caxis.value / SDL_JOYSTICK_AXIS_MAX});
            break;
        }
    }
    input_.gamepadCount = static_cast<int>(gamepads_.size());
}

}  // namespace vesk
