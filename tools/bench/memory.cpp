// How much memory a player's run holds, drawn all the way: the start, the menu, the level select, a level, a
// drive.
#include <fstream>

#include "bench/family.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

/// The most memory that the process has held at once, in MB.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // given in kB
    throw PlayFailure("the system tells no peak of memory");
}

/// Waits for a scene, as a player would.
void until(Player& player, const std::string& scene, float seconds) {
    require(player.waitUntil([&] { return player.game().scene.name() == scene; }, seconds),
            fmt::format("{} never came", scene));
}

std::vector<double> measurePeakMemory(const Trial& trial) {
    Player player(trial.options);
    player.show(true);
    until(player, scenes::menu, 10);
    // The level select opens at the newest level, and a save that reaches it holds the stars before it.
    const int level = levelNumber(trial.level);
    openUpTo(player.game().prefs, level);
    for (int opened = 2; opened <= level; ++opened) player.game().prefs.setInt(pref::levelOpen(opened), 1);
    player.wait(1.5f);
    player.tap("ButtonPlay");
    until(player, scenes::levels, 5);
    player.wait(1);
    player.key("enter");
    until(player, trial.level, 15);
    takeTheStart(player);
    for (int frame = 0; frame < trial.frames; ++frame) player.step();
    return {peakResidentMegabytes()};
}

}  // namespace

Family memoryFigures() { return {{{"peak_memory", "MB"}}, measurePeakMemory}; }

}  // namespace vesk
