#include "bench/kit_race.h"

#include "app/assembly.h"
#include "bench/measure.h"
#include "engine/render/display.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/race/race_manager.h"
#include "game/racingkit/racers/statistics.h"

namespace vesk::bench {

double kitRaceFrame(int racers, bool drawn) {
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

    // Drawing is slow, so only the first sixth of each second is drawn and timed.
    const int timed = drawn ? 10 : 60;
    double total = 0;
    for (int frame = 0; frame < lapSeconds * 60; ++frame) {
        const bool counts = frame % 60 < timed;
        const double took = millisecondsOf([&] { game->frame(1 / 60.f, drawn && counts); });
        if (counts) total += took;
    }
    return total / (lapSeconds * timed);
}

}  // namespace vesk::bench
