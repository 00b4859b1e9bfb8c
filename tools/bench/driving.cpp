// What a frame costs while the test driver takes a car along a level, or the test gunner mans its turret.
#include <numeric>

#include "bench/family.h"
#include "engine/render/window/display.h"
#include "engine/ui/controls.h"
#include "game/career/level/level_manager.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"
#include "game/minigames/turret/turret_game.h"
#include "game/minigames/turret/turret_gun.h"

namespace vesk {
namespace {

/// The first car that the level allows, from the cheapest.
void pickCar(Player& player) {
    for (int car = 1; car <= carCount; ++car)
        if (const std::string button = fmt::format("Cars/{}", car);
            player.sees(button) && player.find(button).get<Button>()->interactable)
            return player.tap(button);
    throw PlayFailure("the level allows no car");
}

/// The turret level has no car of the player's: the test gunner mans the turret once the tank is up.
void startShooting(Player& player) {
    const auto up = [&] {
        const Ref<TurretGun> gun = TurretGun::of(player.game().scene);
        return gun && gun->live();
    };
    require(player.waitUntil(up, 15), "the turret never came");
    player.aim(true);
}

}  // namespace

void takeTheStart(Player& player) {
    if (!GameManager::of(player.game().scene) && TurretGame::of(player.game().scene))
        return startShooting(player);
    player.wait(1);
    player.key("space");
    require(player.waitUntil([&] { return !player.findAll("CanvasStartGarage").empty(); }, 5),
            "no car was offered");
    player.wait(1.5f);
    pickCar(player);
    player.drive(true);
    const Ref<GameManager> manager = GameManager::of(player.game().scene);
    // Some levels ask for a rating first, and wait for the answer.
    const auto asked = [&] { return player.canTap("ButtonClose"); };
    if (player.waitUntil([&] { return manager->canStartNow || asked(); }, 15) && asked())
        player.tap("ButtonClose");
    require(player.waitUntil([&] { return manager->canStartNow; }, 15), "the level never started");
}

namespace {

void startDriving(Player& player, const std::string& level) {
    require(player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10),
            "the menu never came");
    openUpTo(player.game().prefs, levelNumber(level));
    player.load(level);
    takeTheStart(player);
}

/// Milliseconds, the test driver's thinking included.
double timeFrame(Player& player, bool draw) {
    const Stopwatch watch;
    player.step(draw);
    return watch.milliseconds();
}

std::vector<double> measureLogic(const Trial& trial) {
    Player player(trial.options);
    startDriving(player, trial.level);
    double total = 0;
    for (int frame = 0; frame < trial.frames; ++frame) total += timeFrame(player, false);
    return {total / trial.frames};
}

std::vector<double> measureFrames(const Trial& trial) {
    Player player(trial.options);
    startDriving(player, trial.level);
    player.step(true);  // opens the window
    std::vector<double> times;
    double draws = 0, triangles = 0;
    for (int frame = 0; frame < trial.frames; ++frame) {
        times.push_back(timeFrame(player, true));
        const DrawStatistics drawn = player.game().shared<Display>().statistics();
        draws = std::max<double>(draws, drawn.drawCalls);
        triangles = std::max<double>(triangles, drawn.triangles);
    }
    std::ranges::sort(times);
    const double rate = 1000.0 * trial.frames / std::reduce(times.begin(), times.end());
    return {rate, times[times.size() * 99 / 100], draws, triangles};
}

}  // namespace

Family logicFigures() { return {{{"frame_logic", "ms"}}, measureLogic}; }

Family frameFigures() {
    return {{{"frame_fps", "fps"}, {"frame_p99", "ms"}, {"draw_calls", "calls"}, {"triangles", "triangles"}},
            measureFrames};
}

}  // namespace vesk
