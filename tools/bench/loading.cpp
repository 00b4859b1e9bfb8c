// How long a player waits.
#include "bench/family.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"

namespace vesk {

// Grants every car from 1 to carCount and three stars on each level before `level`. For level 5
// that is levels 1 to 4; for level 1 no stars are written.
void openUpTo(Preferences& prefs, int level) {
    for (int car = 1; car <= carCount; ++car) prefs.setInt(pref::carOwned(car), 1);
    for (int earlier = 1; earlier < level; ++earlier) prefs.setInt(pref::levelStars(earlier), 3);
}

namespace {

std::vector<double> measureBoot(const Trial& trial) {
    Player player(trial.options);
    player.step(true);
    if (!player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10))
        throw PlayFailure("the menu never came");
    // The menu's scene is current by now, but one more step passes before the time since launch is
    // read.
    player.step(true);
    return {trial.sinceLaunch.milliseconds()};
}

std::vector<double> measureLevelLoad(const Trial& trial) {
    Player player(trial.options);
    player.step(true);
    openUpTo(player.game().prefs, levelNumber(trial.level));
    // Started after the first step and the saved stars, so that neither counts towards the load.
    const Stopwatch watch;
    player.game().loadSceneNow(trial.level);
    player.step(true);
    return {watch.milliseconds()};
}

}  // namespace

Family bootFigures() { return {{{"boot", "ms"}}, measureBoot}; }
Family levelLoadFigures() { return {{{"level_load", "ms"}}, measureLevelLoad}; }

}  // namespace vesk
