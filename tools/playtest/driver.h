#pragma once

#include <set>

#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "game/racingkit/vehicles/any_vehicle.h"
#include "playtest/driving_line.h"

namespace vesk {

/// Takes the player's car along the level's route. It looks at the world and presses the arrow keys, no more.
class TestDriver {
public:
    explicit TestDriver(Game& game) : game_(game), input_(game.shared<Input>()) {}

    void drive();  ///< before each frame
    void letGo();

private:
    bool takeSeat();
    void dodge();
    bool wayIsClear(float dodge) const;
    float steeringWanted() const;
    void steer(float wanted);
    void workPedals();
    bool backingOut();
    void press(Key key, bool down);

    Game& game_;
    Input& input_;
    NOVK::AnyVehicle car_;
    std::optional<DrivingLine> line_;
    std::set<Key> down_;
    float along_ = 0;                   // m of the route
    float dodge_ = 0;                   // m right of the line, to pass what stands on it
    float stuckFor_ = 0, backFor_ = 0;  // seconds
};

}  // namespace vesk
