/*
 * Plays whole career levels on several random seeds and checks how they end. Seeded::open loads a
 * level and spawns the first car. The tests then either let the level run by itself or use drive,
 * which puts a TestDriver at the wheel and calls a watcher after every step. Afterwards they check
 * the end screen, the finish line or the strain on rope and trailer.
 */
#include "engine/scene/course.h"
#include "game/career/level/finish_lines.h"
#include "game/career/level/level_manager.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/vehicle_settings.h"
#include "game/vehicle/rope/ropes.h"
#include "game/vehicle/rope/trailer.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// Seeds 1 to 3, or to VESK_SEEDS.
int lastSeed() {
    // An unset variable gives 3. Text that is no number reads as 0 and is raised to 1, so at least
    // one seed runs; "5" gives seeds 1 to 5.
    const char* wanted = std::getenv("VESK_SEEDS");
    return wanted ? std::max(std::atoi(wanted), 1) : 3;
}

std::vector<std::string> raceLevels() {
    // The list is needed while tests are being registered, before any fixture or game exists, so
    // it opens the resources itself.
    Resources resources(TestGame::options().dataFolders);
    std::vector<std::string> levels = resources.names("levels");
    std::erase_if(levels, [&](const std::string& name) {
        const Data mode = resources.file("levels", name)["mode"];
        // The mode may be plain text or a map that names it under "use": both "mode: race" and
        // "mode: {use: race}" count as races. A level without a mode is dropped.
        return !mode || (mode.isMap() ? mode["use"] : mode).text() != "race";
    });
    return levels;
}

/// A level with the first car in it, on each seed in turn.
class Seeded : public GameTest {
protected:
    GameManager& open(const std::string& name, int seed) {
        // Seeding comes before the load, so that random draws made while loading also follow the
        // seed. The returned manager belongs to this scene; fetch a new one after each open.
        game.random = Random(seed);
        game.loadSceneNow(name);
        GameManager& level = *scene.find<GameManager>();
        level.SpawnPcar("1");
        return level;
    }

    /// The test driver at the wheel until the level ends; what to watch, each frame.
    bool drive(const GameManager& level, float seconds, const std::function<void()>& watch) {
        TestDriver driver(game);
        // Counts 60 steps to a second, so a limit of 70 s allows 4200 frames. Leaving at the limit
        // returns false unless the level ended on the last one.
        for (int frame = 0; frame < seconds * 60 && !level.ended; ++frame) {
            driver.drive();
            step();
            watch();
        }
        driver.letGo();
        return level.ended;
    }

    bool won() const { return scene.find<FinishEnter>()->finished; }
    bool ends(const std::string& screen) {
        // Looks for the spawned copy, so "CanvasLost" is sought as "CanvasLost(Clone)", for up to
        // 8 s.
        return runUntil([&] { return scene.findNamed(screen + "(Clone)") != nullptr; }, 8);
    }
};

class RaceLevels : public Seeded, public testing::WithParamInterface<std::string> {};

TEST_P(RaceLevels, TheOpponentFinishesByItselfWhateverTheSeed) {
    using enum KVT_Settings::UrovenSl;
    for (int seed = 1; seed <= lastSeed(); ++seed) {
        // Odd seeds race an Easy opponent and even seeds a Hard one, so a run with a single seed
        // covers only Easy.
        game.shared<KVT_Settings>().urovenSl = seed % 2 ? Easy : Hard;
        GameManager& level = open(GetParam(), seed);
        EXPECT_TRUE(runUntil([&] { return level.ended; }, 150)) << "seed " << seed;
        const Course& course = *scene.find<Course>();
        // Nobody drives the player's car here. The opponent's nearest point on the route must lie
        // within 8 of the finish, which ties the end of the level to its arrival.
        EXPECT_NEAR(course.route->nearest(level.spawnedVehicleOpp->node().position()), course.finish, 8)
            << "seed " << seed;
    }
}

// The level's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Career, RaceLevels, testing::ValuesIn(raceLevels()),
                         [](const auto& each) { return each.param; });

TEST_F(Seeded, ThePursuerCatchesAPlayerWhoStandsStill) {
    for (int seed = 1; seed <= lastSeed(); ++seed) {
        const GameManager& level = open("level8", seed);
        EXPECT_TRUE(runUntil([&] { return level.ended; }, 40)) << "seed " << seed;
        EXPECT_TRUE(ends("CanvasLost")) << "seed " << seed;
    }
}

TEST_F(Seeded, TheTugRopeHoldsWhetherThePlayerPullsOrStands) {
    for (const auto& [pulls, screen] : {std::pair{true, "UIRootEndLevelRaceDRAG"}, {false, "CanvasLost"}})
        for (int seed = 1; seed <= lastSeed(); ++seed) {
            const GameManager& level = open("level45", seed);
            const Rope& rope = *level.spawnedVehicle->node().get<Rope>();
            EXPECT_TRUE(pulls ? drive(level, 60, [] {}) : runUntil([&] { return level.ended; }, 60))
                << "seed " << seed;
            EXPECT_TRUE(ends(screen)) << "seed " << seed;
            EXPECT_LT(rope.mostStretch, 0.3f) << "seed " << seed;
        }
}

TEST_F(Seeded, TheTrailerFollowsToTheFinishWithoutShaking) {
    for (int seed = 1; seed <= lastSeed(); ++seed) {
        const GameManager& level = open("level7", seed);
        run(0.2f);
        const RigidBody& trailer = *scene.find<KVT_TruckTrailer>()->node().get<RigidBody>();
        float spin = 0;  // rad/s
        // Keeps the highest spin of all frames, because a brief shake would be gone by the time
        // the level ends.
        EXPECT_TRUE(drive(level, 70, [&] { spin = std::max(spin, length(trailer.angularVelocity())); }))
            << "seed " << seed;
        EXPECT_TRUE(won()) << "seed " << seed;
        EXPECT_LT(level.spawnedVehicle->node().get<Rope>()->mostStretch, 0.3f) << "seed " << seed;
        EXPECT_LT(spin, 2) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vesk
