#include <fstream>

#include "game/common/scene_change.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

/// A file of data/ cut short or changed, and the scene that reads it.
struct Damage {
    const char* file;
    int keptLines;     ///< of the file; all when negative
    const char* swap;  ///< put in for the file's first colon, when given
    const char* scene;
};

const Damage damages[] = {
    {"scenes/garage.yaml", 40, nullptr, "garage"},
    {"scenes/kitMenu.yaml", 44, nullptr, "kitMenu"},
    {"scenes/shop.yaml", -1, " [", "shop"},
    {"levels/level1.yaml", 3, nullptr, "level1"},
    {"levels/level2.yaml", -1, ": {{", "level2"},
    {"settings/KVT_Vehicles.yaml", 1, nullptr, "garage"},
    {"text/English/garage.yaml", -1, ": [", "garage"},
    {"templates/garage/prices.yaml", 5, nullptr, "garage"},
};

std::string damaged(const Damage& damage) {
    std::ifstream file(fs::path("data") / damage.file);
    std::string kept;
    int lines = 0;
    for (std::string line; (damage.keptLines < 0 || lines++ < damage.keptLines) && std::getline(file, line);)
        kept += line + "\n";
    if (const auto colon = kept.find(':'); damage.swap && colon != kept.npos)
        kept.replace(colon, 1, damage.swap);
    return kept;
}

class DamagedData : public testing::TestWithParam<Damage> {};

// The game tells what is wrong, and goes on in the scene or in the menu.
TEST_P(DamagedData, IsReportedAndPlayedOn) {
    const Damage& damage = GetParam();
    const ScratchFolder overlay;
    fs::create_directories((overlay.path() / damage.file).parent_path());
    std::ofstream(overlay.path() / damage.file) << damaged(damage);
    Options options = defaultOptions();
    options.dataFolders.push_back(overlay.path());
    TestGame test(options);
    Game& game = test.game;

    game.loadSceneNow(scenes::start);
    ASSERT_TRUE(test.runUntil([&] { return game.scene.name() == scenes::menu && !changingScene(game); }, 10));
    changeScene(game, damage.scene);
    test.run(8);
    const std::vector<std::string> errors = game.log.takeErrors();
    EXPECT_FALSE(errors.empty()) << "nothing was said of the damage";
    EXPECT_THAT(game.scene.name(), testing::AnyOf(damage.scene, scenes::menu));

    changeScene(game, scenes::menu);
    EXPECT_TRUE(test.runUntil([&] { return game.scene.name() == scenes::menu; }, 10));
    game.log.takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedData, testing::ValuesIn(damages));

}  // namespace
}  // namespace vesk
