#pragma once

#include "engine/core/color.h"
#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

class RaceRules;
class Statistics;

/// Scores a car's drifts: points grow in a slide, are banked after a calm spell, and are lost in a crash.
class DriftPointController final : public Component {
public:
    bool drifting = false;       ///< the vehicle says so
    float minDriftSpeed = 10;    ///< mph
    float driftSuccessTime = 3;  ///< seconds without a slide after which a drift is banked
    float multiplyRate = 5;      ///< seconds of sliding for each step of the multiplier
    int maxMultiply = 10;

    int driftMultiplier = 1;
    float currentDriftPoints = 0, currentDriftTime = 0;
    float totalDriftPoints = 0, bestDrift = 0, longestDrift = 0;

    void SuccessfulDrift();
    void FailedDrift();

    void onCollisionEnter(const Collision& collision) override;

    COMPONENT(DriftPointController,
              FIELDS(drifting, minDriftSpeed, driftSuccessTime, multiplyRate, maxMultiply, driftMultiplier,
                     currentDriftPoints, totalDriftPoints, bestDrift, longestDrift))

private:
    void onStart() override;
    void onUpdate() override;
    void CountDriftMultiplier();
    void endDrift(const std::string& verdict, Color color);

    Ref<RaceRules> race_;
    Ref<Statistics> stats_;
    AnyVehicle vehicle_;
    float driftSuccessCounter_ = 0;
    double lastcrash_ = 0;  // the time until which further knocks belong to the same crash
};

}  // namespace vesk::NOVK
