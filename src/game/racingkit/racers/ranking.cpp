/*
 * Sorts the racers and writes each one's place into its `Statistics`. `sort` runs every frame but
 * touches only those still running, while `SetCarRank` sorts and then hands out the places.
 * `RefreshRacerCount` has to follow every change in who is racing or knocked out, because `sort`
 * takes the first `currentRacers` entries as the runners.
 */
#include "game/racingkit/racers/ranking.h"

#include "engine/scene/scene.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/progress_tracker.h"
#include "game/racingkit/racers/statistics.h"

namespace vesk::NOVK {
namespace {

/// 1 for gold, and 4 for no medal.
int medalOf(const Statistics& racer, const RaceRules& race) {
    // A racer without a drift controller counts as having 0 points. The limits are tried from gold
    // down, so the first one reached decides.
    const auto drift = racer.node().get<DriftPointController>();
    const float points = drift ? drift->totalDriftPoints : 0;
    return points >= race.goldDriftPoints     ? 1
           : points >= race.silverDriftPoints ? 2
           : points >= race.bronzeDriftPoints ? 3
                                              : 4;
}

}  // namespace

void RankManager::RefreshRacerCount() {
    // Entries whose racer is gone must leave first, since the partition below reads through each
    // reference.
    std::erase_if(racerRanks, [](const Ranker& entry) { return !entry.racer; });
    for (const Ref<Statistics>& racer : scene().findAll<Statistics>())
        if (std::ranges::count(racerRanks, racer, &Ranker::racer) == 0) racerRanks.push_back({racer});
    // Being stable, it puts a racer just knocked out ahead of those already out: A, B, C with C
    // out becomes B, A, C when A drops out.
    const auto out = std::ranges::stable_partition(
        racerRanks, [](const Ranker& entry) { return !entry.racer->knockedOut; });
    totalRacers = static_cast<int>(racerRanks.size());
    currentRacers = totalRacers - static_cast<int>(out.size());
    SetCarRank();
}

void RankManager::sort() {
    const std::span running(racerRanks.data(), currentRacers);
    for (Ranker& entry : running) {
        if (!entry.racer) continue;
        // Less than the completion's last digit, so it only keeps equals in their order.
        const float tieBreak = static_cast<float>(entry.racer->rank) / 10000;
        // Finishers all count as 100, so the rank they hold orders them: ranks 1 and 2 give
        // 99.9999 and 99.9998.
        if (const auto tracker = entry.racer->node().get<ProgressTracker>())
            entry.raceCompletion = (entry.racer->finishedRace ? 100 : tracker->raceCompletion) - tieBreak;
        entry.speedRecord = entry.racer->speedRecord;
    }
    const auto race = scene().find<RaceRules>();
    const bool bySpeed = race && race->_raceType == RaceType::SpeedTrap;
    std::ranges::stable_sort(running, std::greater{},
                             bySpeed ? &Ranker::speedRecord : &Ranker::raceCompletion);
}

void RankManager::SetCarRank() {
    const auto race = scene().find<RaceRules>();
    // The replay moves the cars, not the race: the places stand as they were when it began.
    if (race && race->replaying()) return;
    sort();
    const bool byMedal = race && race->_raceType == RaceType::Drift;
    // The knocked-out are placed too, behind the runners. In a drift race the rank is the medal,
    // so several racers may share one.
    for (int place = 0; place < totalRacers; ++place)
        if (const auto& racer = racerRanks[place].racer)
            racer->rank = byMedal ? medalOf(*racer, *race) : place + 1;
}

Sequence RankManager::keepRanking() {
    // The first places come after 0.1 s, the later ones every 0.5 s.
    for (float wait = 0.1f;; wait = 0.5f) {
        co_await seconds(wait);
        SetCarRank();
    }
}

}  // namespace vesk::NOVK
