#pragma once

#include <map>
#include <memory>

#include "engine/input/input.h"

union SDL_Event;

namespace vesk {

/// Feeds `Input` from the real keyboard, mouse, touch screen, motion sensor and gamepads.
class InputDevices {
public:
    explicit InputDevices(Game& game);
    ~InputDevices();

    /// Call before each frame. `screen` is the window's size in pixels.
    void pump(Vec2 screen);

private:
    void handle(const SDL_Event& event, Vec2 screen);
    void handleMouse(const SDL_Event& event, Vec2 screen);
    void handleGamepad(const SDL_Event& event);

    Game& game_;
    Input& input_;
    std::map<int, std::shared_ptr<void>> gamepads_;  // by instance
    std::shared_ptr<void> accelerometer_;
};

}  // namespace vesk
