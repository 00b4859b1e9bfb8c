// What a frame of the turret game costs, while the test gunner fires on the valley's cars.
#include "bench/family.h"
#include "engine/render/window/display.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

constexpr int framesShot = 20 * 60;

std::vector<double> measureTurret(const Trial& trial) {
    Player player(trial.options);
    if (!player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10))
        throw PlayFailure("the menu never came");
    player.load(scenes::miniGame(2));
    player.wait(1);
    player.key("space");
    player.wait(4);
    player.aim(true);
    player.game().shared<Display>().open();
    player.step(true);
    const Stopwatch watch;
    for (int frame = 0; frame < framesShot; ++frame) player.step(true);
    return {1000.0 * framesShot / watch.milliseconds()};
}

}  // namespace

Family turretFigures() { return {{{"turret_fps", "fps"}}, measureTurret}; }

}  // namespace vesk
