// How long a player waits.
#include "bench/family.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

std::vector<double> measureBoot(const Trial& trial) {
    Player player(trial.options);
    player.step(true);
    if (!player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10))
        throw PlayFailure("the menu never came");
    player.step(true);
    return {trial.sinceLaunch.milliseconds()};
}

std::vector<double> measureLevelLoad(const Trial& trial) {
    Player player(trial.options);
    player.step(true);
    const Stopwatch watch;
    player.game().loadSceneNow(trial.level);
    player.step(true);
    return {watch.milliseconds()};
}

}  // namespace

Family bootFigures() { return {{{"boot", "ms"}}, measureBoot}; }
Family levelLoadFigures() { return {{{"level_load", "ms"}}, measureLevelLoad}; }

}  // namespace vesk
