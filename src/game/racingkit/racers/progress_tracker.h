#pragma once

#include "game/racingkit/race/circuit.h"

namespace vesk::NOVK {

class RaceRules;
class Statistics;

/// Measures how far along the racing line its racer has come, and carries a target ahead of it.
class ProgressTracker final : public Component {
public:
    Ref<WaypointCircuit> circuit;
    // How far ahead the target stands, and where it takes its heading from: metres, and more for each m/s.
    float lookAheadForTargetOffset = 20, lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20, lookAheadForSpeedFactor = 0.5f;
    Ref<Node> target;
    float progressDistance = 0;  ///< m, over all laps
    float raceCompletion = 0;    ///< percent, to two decimals
    float speed = 0;             ///< m/s, smoothed
    RoutePoint progressPoint;

    COMPONENT(ProgressTracker,
              FIELDS(lookAheadForTargetOffset, lookAheadForTargetFactor, lookAheadForSpeedOffset,
                     lookAheadForSpeedFactor, progressDistance, raceCompletion, speed))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void followLine();

    Ref<RaceRules> race_;
    Ref<Statistics> statistics_;
    Vec3 lastPosition_;
};

}  // namespace vesk::NOVK
