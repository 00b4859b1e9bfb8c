/*
 * Gives the race tests a running track with short ways to start it and watch it. Construction
 * seeds the game, writes the setup into the preferences, loads the track's scene and keeps its
 * race manager. The race then waits on the grid until start() is called.
 */
#pragma once

#include "engine/ui/label.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/ui/race_screens.h"
#include "support/game_test.h"

namespace vesk::NOVK {

/// A race on one of the kit's tracks, set up through the save as the menu does it.
class KitRace : public TestGame {
public:
    struct Setup {
        std::string type = "Circuit";
        int opponents = 2, laps = 1;
        std::string vehicle = "Hatch", track = "kitCircuit", difficulty = "Hard";
        std::uint64_t seed = 1;
    };

    explicit KitRace(const Setup& setup) : TestGame(seeded(setup.seed)), race(enter(setup)) {}

    // Needs a player on the track; with a vehicle that the kit turns down there is none to
    // dereference.
    Statistics& player() { return *scene.findTagged<Statistics>("Player"); }
    std::vector<Ref<Statistics>> racers() { return scene.findAll<Statistics>(); }
    RaceUI& screens() { return *scene.find<RaceUI>(); }

    void start() {
        screens().StartCountDown(0);
        ASSERT_TRUE(runUntil([&] { return race.raceStarted; }, 20));
    }
    void startWithComputerAtTheWheel() {
        start();
        player().AIMode();
    }
    bool reaches(RaceState state, float seconds) {
        return runUntil([&] { return race._raceState == state; }, seconds);
    }
    /// Whether a label on screen has this in its text.
    bool shows(std::string_view part) {
        return std::ranges::any_of(scene.findAll<Label>(), [&](const auto& label) {
            return label->text.find(part) != std::string::npos;
        });
    }

    // Belongs to the loaded track, so it must not be used after a test loads another scene.
    RaceManager& race;

private:
    // Static because it runs before the base class is built.
    static Options seeded(std::uint64_t seed) {
        Options setup = options();
        setup.seed = seed;
        return setup;
    }
    // The preferences come first, since the race is set up from them when the scene loads.
    RaceManager& enter(const Setup& setup) {
        game.prefs.setString(kitPref::raceType, setup.type);
        game.prefs.setString(kitPref::playerVehicle, setup.vehicle);
        game.prefs.setString(kitPref::difficulty, setup.difficulty);
        game.prefs.setInt(kitPref::opponents, setup.opponents);
        game.prefs.setInt(kitPref::laps, setup.laps);
        game.loadSceneNow(setup.track);
        run(0.1f);
        return *scene.find<RaceManager>();
    }
};

}  // namespace vesk::NOVK
