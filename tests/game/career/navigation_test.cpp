/*
 * Drives scene changes through changeScene and through the components behind buttons and keys. A
 * change is requested first and carried out over later frames, so the tests look at the stored
 * sceneToLoad and at changingScene before the new scene is there, or run until its name appears.
 */
#include "game/career/boot/navigation.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "game/common/preference_keys.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using Navigation = GameTest;

TEST_F(Navigation, AStoredNameThatIsNoSceneIsAnErrorAndLeadsToTheMenu) {
    for (const char* name : {"nowhere", "../scenes/loadscene", ""}) {
        // Each round starts away from the menu. The round before ended there, so without this load
        // the wait below would succeed at once.
        game.loadSceneNow("widgets");
        changeScene(game, name);
        EXPECT_TRUE(runUntil([&] { return scene.name() == "menu"; }, 5));
        // Exactly one error is expected per round, so takeErrors has to clear what earlier rounds
        // logged.
        EXPECT_THAT(game.log.takeErrors(), testing::ElementsAre(testing::HasSubstr("no scene")));
    }
}

TEST_F(Navigation, TheMenuKeepsItsOwnPaceAndTheScreenAwake) {
    const Device& device = game.shared<Device>();
    // Checks the state before the menu loads, so that the values below can be put down to the
    // menu.
    EXPECT_TRUE(device.verticalSync && device.screenSleeps);
    game.loadSceneNow("menu");
    EXPECT_EQ(device.targetFrameRate, 60);
    EXPECT_FALSE(device.verticalSync || device.screenSleeps);
}

TEST_F(Navigation, OnlyTheFirstOfTwoButtonsChangesTheScene) {
    spawn("LoadLevelAssync: {}").get<LoadLevelAssync>()->LoadGarage();
    // No frame passes between the two calls, so the second meets a change that is requested but
    // not finished.
    spawn("LoadLevelAssync: {}").get<LoadLevelAssync>()->LoadShop();
    EXPECT_EQ(game.prefs.getString(pref::sceneToLoad), "garage");
    EXPECT_EQ(scene.findAll<LoadingScreen>().size(), 1u);
}

TEST_F(Navigation, TheMiniGamesStayShutWithoutANetwork) {
    game.shared<Device>().forcedReachability = false;
    Node& button = spawn("{LoadLevelAssync: {}, IC: {}}");
    step();
    button.get<LoadLevelAssync>()->LoadMiniGame3();
    EXPECT_TRUE(scene.findNamed("CanvasIC(Clone)"));
    EXPECT_FALSE(changingScene(game));
}

TEST_F(Navigation, AnyKeyLeadsWhereItsComponentSays) {
    for (const auto& [component, target] :
         {std::pair{"LoadLevelsInput", "levels"}, {"RestartLevelOnPress", "widgets"}}) {
        game.loadSceneNow("widgets");
        spawn(fmt::format("{}: {{}}", component));
        step();
        // Rules out a component that changes the scene by itself, before any key is pressed.
        EXPECT_FALSE(changingScene(game)) << component;
        game.shared<Input>().post(input_event::KeyChange{Key::G, true});
        step();
        EXPECT_TRUE(changingScene(game)) << component;
        EXPECT_EQ(game.prefs.getString(pref::sceneToLoad), target) << component;
        // Releases the key so that the next round's press is a new one.
        game.shared<Input>().post(input_event::KeyChange{Key::G, false});
    }
}

TEST(SceneNames, OnlyLevelsBelowTheLastHaveANextOne) {
    EXPECT_EQ(levelAfter("level7"), 8);
    EXPECT_EQ(levelAfter("level100"), 101);
    // The last level, names without a number and a number with a leading zero all give no next
    // level.
    for (const char* name : {"level101", "levels", "miniGame3", "level07"})
        EXPECT_EQ(levelAfter(name), std::nullopt);
}

}  // namespace
}  // namespace vesk
