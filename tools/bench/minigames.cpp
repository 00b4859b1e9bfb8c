// What a frame of each mini-game costs, drawn at the window's size, over a run that never ends in a crash.
#include "bench/family.h"
#include "engine/render/window/display.h"
#include "game/common/scene_change.h"
#include "game/minigames/chase/chase_manager.h"
#include "game/minigames/lanes/road_props.h"

namespace vesk {
namespace {

constexpr int framesPlayed = 20 * 60;

double framesPerSecond(Player& player) {
    player.game().shared<Display>();  // made before the first frame, so that every frame is drawn
    player.step(true);                // opens the window
    double total = 0;
    for (int frame = 0; frame < framesPlayed; ++frame) {
        const Stopwatch watch;
        player.step(true);
        total += watch.milliseconds();
    }
    return 1000.0 * framesPlayed / total;
}

void startGame(Player& player, const std::string& scene) {
    if (!player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10))
        throw PlayFailure("the menu never came");
    player.load(scene);
    player.wait(1);
    player.key("space");
    player.wait(1.5f);
}

std::vector<double> measureMiniGames(const Trial& trial) {
    std::vector<double> rates;
    {
        Player player(trial.options);
        startGame(player, scenes::miniGame(1));
        player.game().scene.find<PlayerController>()->destroy();
        rates.push_back(framesPerSecond(player));
    }
    {
        Player player(trial.options);
        startGame(player, scenes::miniGame(3));
        Roadhunt::RDHCar& car = *player.game().scene.find<Roadhunt::RDHGameController>()->player;
        car.health = car.healthMax = 1e9f;
        rates.push_back(framesPerSecond(player));
    }
    return rates;
}

}  // namespace

Family miniGameFigures() { return {{{"lanes_fps", "fps"}, {"chase_fps", "fps"}}, measureMiniGames}; }

}  // namespace vesk
