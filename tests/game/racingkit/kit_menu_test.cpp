/*
 * Loads the kit's menu and checks what it does to the saved preferences: which keys the first run
 * clears, and how typed text reaches the stored player name without the same keys steering the
 * menu.
 */
#include "game/racingkit/menu/kit_menu.h"

#include "engine/input/input.h"
#include "game/racingkit/race/player_data.h"
#include "support/game_test.h"

namespace vesk::NOVK {
namespace {

TEST_F(GameTest, TheKitsFirstRunClearsItsOwnKeysAndNoneOfTheCareers) {
    const std::vector<std::string> career{"PlayerMoney", "car4buyed", "CurrentCar", "MusicVolume",
                                          "SelectedKVTVehicle"};
    const std::vector<std::string> kit{"Skua GT", "Laps", "BestTimekitRally", "CurrentRimSkua GT"};
    for (const auto& keys : {career, kit})
        for (const std::string& key : keys) game.prefs.setInt(key, 1);
    game.loadSceneNow("kitMenu");
    for (const std::string& key : career) EXPECT_TRUE(game.prefs.has(key)) << key;
    for (const std::string& key : kit) EXPECT_FALSE(game.prefs.has(key)) << key;
    EXPECT_EQ(game.prefs.getInt(kitPref::currency), 100000);
}

TEST_F(GameTest, TypingANameDoesNotWorkTheKitsMenu) {
    game.loadSceneNow("kitMenu");
    step();
    MenuManager& menu = *scene.find<MenuManager>();
    menu.Settings();
    menu.playerNameField->onPointerClick({});
    // Steps after each event, so that every key is handled in a frame of its own.
    const auto post = [&](InputEvent event) {
        game.shared<Input>().post(event);
        step();
    };
    step();
    post(input_event::Typing{"ri Ёж"});
    post(input_event::KeyChange{Key::Backspace, true});
    post(input_event::KeyChange{Key::Escape, true});
    // The field starts with "You". Typing makes it "Youri Ёж", and Backspace takes off the whole
    // last letter, though it is two bytes in UTF-8. Escape ends the typing but leaves the settings
    // open.
    EXPECT_EQ(game.prefs.getString(kitPref::playerName), "Youri Ё");
    EXPECT_EQ(menu.state, MenuManager::State::Settings);
}

}  // namespace
}  // namespace vesk::NOVK
