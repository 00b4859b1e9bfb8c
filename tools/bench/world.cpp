// What streaming the generated world costs the main thread.
#include <thread>

#include "bench/family.h"
#include "game/world/real_time_world.h"

namespace vesk {
namespace {

constexpr int secondsTimed = 30;

/// The world's work comes back when it is done, as in the game, rather than by the next frame.
Options realTime(Options options) {
    options.simulated = false;
    return options;
}

/// Frames of a scene that streams the world, without drawing: the logic's share of a frame.
struct Streaming {
    Player player;
    double firstShown = 0;  ///< ms from the scene's load to its first landscape

    Streaming(const Trial& trial, const std::string& scene) : player(realTime(trial.options)) {
        player.load(scene);
        const Ombra::RealTimeWorld& world = *player.game().scene.find<Ombra::RealTimeWorld>();
        const Stopwatch watch;
        while (world.shown() == 0) {
            if (watch.milliseconds() > 10000) throw PlayFailure("no landscape came");
            frame();
        }
        firstShown = watch.milliseconds();
    }

    /// Its ms, paced as the game is, so that the generator keeps up as it would.
    double frame() {
        const Stopwatch watch;
        player.step();
        const double spent = watch.milliseconds();
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000 / 60.0 - spent));
        return spent;
    }

    /// The longest frame and the mean one, in ms.
    std::pair<double, double> time() {
        double longest = 0, total = 0;
        for (int count = 0; count < secondsTimed * 60; ++count) {
            const double spent = frame();
            longest = std::max(longest, spent);
            total += spent;
        }
        return {longest, total / (secondsTimed * 60)};
    }
};

/// The longest and the mean frame with the scene's own motion, or with the throttle held.
std::vector<double> measureScene(const Trial& trial, const std::string& scene, bool throttle) {
    Streaming streaming(trial, scene);
    if (throttle) streaming.player.setKey("up", true);
    // The scene's own start, such as a car let go onto the ground, is no stall of the streaming.
    for (int frame = 0; frame < 60; ++frame) streaming.frame();
    const auto [longest, mean] = streaming.time();
    return {longest, mean, streaming.firstShown};
}

/// The ms from loading the tiles' scene to its first tile of 2049² heights.
double measureTile(const Trial& trial) {
    Player player(realTime(trial.options));
    player.load("worldTiles");
    const Stopwatch watch;
    while (!player.sees("Terrain (0, 0)")) {
        if (watch.milliseconds() > 30000) throw PlayFailure("no tile came");
        player.step();
    }
    return watch.milliseconds();
}

std::vector<double> measureWorld(const Trial& trial) {
    std::vector<double> figures = measureScene(trial, "worldFlight", false);
    const std::vector<double> drive = measureScene(trial, "worldDrive", true);
    figures.insert(figures.end(), drive.begin(), drive.begin() + 2);
    figures.push_back(measureTile(trial));
    return figures;
}

}  // namespace

Family worldFigures() {
    return {{{"world_hitch", "ms"},
             {"world_frame", "ms"},
             {"world_first", "ms"},
             {"world_drive_hitch", "ms"},
             {"world_drive_frame", "ms"},
             {"world_tile", "ms"}},
            measureWorld};
}

}  // namespace vesk
