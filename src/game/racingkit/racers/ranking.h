#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

class RaceRules;
class Statistics;

/// Orders a race's racers, and tells each its position twice a second.
class RankManager final : public Component {
public:
    struct Ranker {
        Ref<Statistics> racer;
        float raceCompletion = 0, speedRecord = 0;
    };

    std::vector<Ranker> racerRanks;  ///< best first; the knocked-out come last, in the order they lasted
    int totalRacers = 0;
    int currentRacers = 0;  ///< those not knocked out

    void RefreshRacerCount();
    void SetCarRank();

    COMPONENT(RankManager, FIELDS(totalRacers, currentRacers))

private:
    void onStart() override { start(keepRanking()); }
    void onUpdate() override { sort(); }
    Sequence keepRanking();
    void sort();
};

}  // namespace vesk::NOVK
