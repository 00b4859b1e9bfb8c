#pragma once

#include <gmock/gmock.h>

#include "app/assembly.h"
#include "engine/scene/registry.h"

namespace vesk {

/// The whole game in simulated time, with `tests/data/` laid over its data. Any error left in the log fails
/// the test.
class TestGame {
public:
    static Options options() {
        Options options = defaultOptions();
        options.dataFolders.emplace_back("tests/data");
        return options;
    }

    explicit TestGame(Options setup = options()) : owned_(assembleGame(std::move(setup))) {}
    ~TestGame() { EXPECT_THAT(game.log.takeErrors(), testing::IsEmpty()); }

    void step() { game.frame(1 / 60.f); }
    void run(float seconds) {
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) step();
    }
    /// Whether the condition came true in time.
    bool runUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < roundToInt(seconds * 60) && !condition(); ++frame) step();
        return condition();
    }

    Node& spawn(const std::string& yaml) {
        return scene.instantiate(expandTemplate(Data::parse(yaml, "test.yaml"),
                                                {game.resources, game.registry(), game.prefs.all()}));
    }

private:
    std::unique_ptr<Game> owned_;

public:
    Game& game = *owned_;
    Scene& scene = game.scene;
};

class GameTest : public testing::Test, public TestGame {};

}  // namespace vesk
