#include "engine/scene/course.h"
#include "game/career/level/level_manager.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/vehicle_settings.h"
#include "support/game_test.h"

namespace vesk {
namespace {

std::vector<std::string> raceLevels() {
    Resources resources(TestGame::options().dataFolders);
    std::vector<std::string> levels = resources.names("levels");
    std::erase_if(levels, [&](const std::string& name) {
        const Data mode = resources.file("levels", name)["mode"];
        return !mode || (mode.isMap() ? mode["use"] : mode).text() != "race";
    });
    return levels;
}

class RaceLevels : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(RaceLevels, TheOpponentFinishesByItselfWhateverTheSeed) {
    using enum KVT_Settings::UrovenSl;
    for (int seed = 1; seed <= 20; ++seed) {
        game.random = Random(seed);
        game.shared<KVT_Settings>().urovenSl = seed % 2 ? Easy : Hard;
        game.loadSceneNow(GetParam());
        GameManager& level = *scene.find<GameManager>();
        level.SpawnPcar("1");
        EXPECT_TRUE(runUntil([&] { return level.ended; }, 150)) << "seed " << seed;
        const Course& course = *scene.find<Course>();
        EXPECT_NEAR(course.route->nearest(level.spawnedVehicleOpp->node().position()), course.finish, 8)
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Career, RaceLevels, testing::ValuesIn(raceLevels()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace vesk
