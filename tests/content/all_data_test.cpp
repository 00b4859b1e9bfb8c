/*
 * Makes every asset the resources list, then loads and briefly runs every scene, so that a mistake
 * in the data shows up here.
 */
#include "game/common/scene_change.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class AllData : public testing::Test, public TestGame {
protected:
    AllData() : TestGame(defaultOptions()) {}
};

TEST_F(AllData, EveryAssetAndTemplateCanBeMade) {
    // Caught for each asset, so one failure does not hide those after it.
    for (const auto& make : game.resources.everyAsset()) try {
            make();
        } catch (const std::exception& mistake) {
            ADD_FAILURE() << mistake.what();
        }
}

// The career's levels are loaded by playing it.
TEST_F(AllData, EverySceneLoadsAndRuns) {
    game.loadSceneNow(scenes::menu);
    for (const std::string& name : game.resources.names("scenes")) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(game.loadSceneNow(name));
        run(0.05f);
        // Taking the errors keeps one scene's from counting against the next.
        EXPECT_THAT(game.log.takeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace vesk
