/*
 * Puts one bad value into a new save and checks that the game can still be played on it. A first
 * Player creates the save, takes the value and quits; a second one opens the same folder, follows
 * a fixed script through several scenes and then plays at random. A PlayFailure on the way fails
 * the test, and neither balance may be negative at the end.
 */
#include <sstream>

#include "game/common/balance.h"
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace vesk {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Damage {
    const char* key;
    Preference value;
};

// What a hand-edited or half-foreign save might hold. A NaN reaches the disk as nothing, so as a wrong type.
const Damage damages[] = {
    {"PlayerMoney", -5000},
    {"PlayerMoney", "lots"},
    {"PlayerMoney", 1e30f},
    {"PlayerRP", -1},
    {"PlayerRP", INT_MAX},
    {"CarEngine4", nan},
    {"CarEngine1", INT_MAX},
    {"CarSuspension1", -1e30f},
    {"CarSuspension1", 1e30f},
    {"CarSuspension1Upgrade2", 1e30f},
    {"CarTyres2", 1e30f},
    {"CarEngine3Upgrade1", -70},
    {"car1buyed", "yes"},
    {"levSta5", 99},
    {"levSta1", -3},
    {"OpeneDlevel500", 1},
    {"LevelToLoadZagr", "nowhere"},
    {"musicVolume", 1e30f},
    {"CanvasUprScale", 0.f},
    {"CanvasUprScale", -1e30f},
    {"CanvasUprTransparency", nan},
    {"pop", -100},
    {"stamina", 1'000'000'000},
    {"SelectedVehicle", 99},
    {"Currency", -5},
    {"Laps", 100'000},
    {"Opponents", -1},
    {"started", "x"},
    {"level1", INT_MAX},
    {"SelectedKVTVehicle", -7},
    {"CarActive", 5},
    {"UpdateText", ""},
};

constexpr auto visit = R"(until scene == "menu" within 10
wait 1
load garage
wait 2
load levels
wait 2
load level1
key space
wait 1.5
tap 1
drive on
wait 3
drive off
load kitMenu
wait 2
load menu
wait 1
)";

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, IsPlayedOnWithoutAnError) {
    const ScratchFolder scratch;
    Options options = defaultOptions();
    options.saveFolder = scratch.path() / "save";
    options.cacheFolder = scratch.path() / "cache";
    {
        // This player lives in a block of its own, so that it is gone before the second one opens
        // the save. The value is set only in the menu, after whatever the start-up writes.
        Player player(options);
        ASSERT_TRUE(player.waitUntil([&] { return player.game().scene.name() == "menu"; }, 10));
        player.game().prefs.set(GetParam().key, GetParam().value);
        player.quit();
    }
    Player player(options);
    std::istringstream script(visit);
    try {
        playScript(player, script, "visit", scratch.path());
        playMonkey(player, 3, 40);
    } catch (const PlayFailure& failure) {
        // This returns from the test, so the balances are checked only after play that went
        // through.
        FAIL() << failure.what();
    }
    // A stored -5000 must therefore not come out as a debt, even after the play has earned or
    // spent something.
    EXPECT_GE(balance(player.game().prefs, Currency::Money), 0);
    EXPECT_GE(balance(player.game().prefs, Currency::RP), 0);
    player.quit();
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSave, testing::ValuesIn(damages));

}  // namespace
}  // namespace vesk
