#pragma once

#include <chrono>

#include "engine/input/input_devices.h"
#include "engine/scene/game.h"

namespace vesk {

class Display;

/// Runs a game in a window, in real time.
class WindowLoop {
public:
    explicit WindowLoop(Game& game);

    void run();  ///< until the player quits
    void frame();

private:
    using Time = std::chrono::steady_clock;
    void keepPace();

    Game& game_;
    Display& display_;
    InputDevices devices_;
    Time::time_point lastFrame_, nextFrame_;
};

}  // namespace vesk
