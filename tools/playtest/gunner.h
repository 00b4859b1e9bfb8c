#pragma once

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {

/// Mans a turret as a careful player would: it waits for the car on screen to run straight, leads it by the
/// shell's flight, and taps there. It reads only what the screen shows, and touches nothing but the pointer.
class TestGunner {
public:
    explicit TestGunner(Game& game) : game_(game), input_(game.shared<Input>()) {}

    void aim();  ///< before each frame

private:
    std::optional<Vec2> shot() const;  ///< the pixel to tap, when there is a sure one

    Game& game_;
    Input& input_;
    bool pressed_ = false;
    double lastShot_ = -100;
};

}  // namespace vesk
