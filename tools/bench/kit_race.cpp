// What a frame of the racing kit costs.
#include "bench/family.h"
#include "engine/render/window/display.h"
#include "game/racingkit/cameras/player_camera.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/racers/statistics.h"

namespace vesk {
namespace {

enum class View { Chase, Cab };

/// From the cab the rear-view mirror is in sight.
void lookFrom(Game& game, View view) {
    if (view == View::Chase) return;
    NOVK::PlayerCamera& camera = *game.scene.find<NOVK::PlayerCamera>();
    for (int point = 0; point < 8 && camera.cameraMode != NOVK::CameraMode::FirstPerson; ++point)
        camera.SwitchCameras();
}

/// The mean ms of a frame over a lap of the kit's circuit, with the computer at every wheel.
double kitRaceFrame(int racers, bool drawn, View view = View::Chase) {
    constexpr int lapSeconds = 40;
    const auto game = assembleGame(defaultOptions());
    if (drawn) game->shared<Display>().open();
    game->prefs.setInt(NOVK::kitPref::opponents, racers - 1);
    game->loadSceneNow("kitCircuit");
    game->frame(1 / 60.f, drawn);
    NOVK::RaceManager& race = *game->scene.find<NOVK::RaceManager>();
    race.start(race.Countdown(0));
    while (!race.raceStarted) game->frame(1 / 60.f);
    game->scene.findTagged<NOVK::Statistics>("Player")->AIMode();
    lookFrom(*game, view);

    // Drawing is slow, so only the first sixth of each second is drawn and timed.
    const int timed = drawn ? 10 : 60;
    double total = 0;
    for (int frame = 0; frame < lapSeconds * 60; ++frame) {
        const bool counts = frame % 60 < timed;
        const Stopwatch watch;
        game->frame(1 / 60.f, drawn && counts);
        if (counts) total += watch.milliseconds();
    }
    return total / (lapSeconds * timed);
}

std::vector<double> measureRaces(const Trial&) {
    return {kitRaceFrame(2, false), kitRaceFrame(16, false), 1000 / kitRaceFrame(8, true),
            1000 / kitRaceFrame(8, true, View::Cab)};
}

}  // namespace

Family raceFigures() {
    return {
        {{"race_logic_2", "ms"}, {"race_logic_16", "ms"}, {"race_fps_8", "fps"}, {"race_cab_fps_8", "fps"}},
        measureRaces};
}

}  // namespace vesk
