#pragma once

#include "engine/core/system.h"
#include "engine/scene/game.h"

namespace vesk {

/// Debug builds: "-autoonline" runs the online race unattended, with the car that "-autocar" names, and logs
/// how it goes under "[AutoTest]".
class AutoTestOnline final : public Component {
public:
    static constexpr float deadline = 90;  ///< s of real time to get into a room

    std::string carNumber = "1";

    COMPONENT(AutoTestOnline, FIELDS(carNumber))

private:
    void onStart() override { start(run()); }
    Sequence run();
    Sequence logProgress();  ///< every five seconds
};

/// Makes the persistent node "AutoTestOnline" in the game's first frame, when the command line asks for it.
class AutoTestOnlineLauncher final : public System {
public:
    explicit AutoTestOnlineLauncher(Game& game) : game_(game) {}

private:
    void beginFrame() override;

    Game& game_;
    bool launched_ = false;
};

}  // namespace vesk
