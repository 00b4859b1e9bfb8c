/*
 * Turns sliding into points while the race is running. Each frame either adds to the current drift
 * or lets a calm timer run; when that timer is full the drift is banked, and a hard enough crash
 * before then discards it. Both endings pass through the same reset, which shows the verdict and
 * starts the next drift from zero.
 */
#include "game/racingkit/racers/drift_points.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/vehicles/motorbike.h"

namespace vesk::NOVK {
namespace {

constexpr float pointsPerSecond = 500;
constexpr float crashSpeed = 5;  // m/s

}  // namespace

void DriftPointController::onStart() {
    race_ = scene().find<RaceRules>();
    stats_ = node().get<Statistics>();
    vehicle_ = AnyVehicle(node());
    // Motorbikes do not score drifts.
    if (node().get<Motorbike_Controller>()) setEnabled(false);
}

void DriftPointController::onUpdate() {
    // Without an active kit vehicle the flag keeps whatever value was set from outside.
    if (vehicle_.kit && vehicle_.kit->enabled()) drifting = vehicle_.kit->drifting;
    if (!race_ || race_->_raceState != RaceState::Racing || stats_->finishedRace) return;
    if (drifting && length(vehicle_.body->velocity()) * mphPerMs > minDriftSpeed && !stats_->goingWrongway) {
        // A penalty surface freezes the drift: no points are added, but the calm timer does not
        // advance either.
        if (vehicle_.kit && vehicle_.kit->onPenaltySurface) return;
        currentDriftPoints += pointsPerSecond * dt();
        currentDriftTime += dt();
        driftSuccessCounter_ = 0;
        CountDriftMultiplier();
    } else if (driftSuccessCounter_ >= driftSuccessTime) {
        SuccessfulDrift();
    } else {
        driftSuccessCounter_ += dt();
    }
}

void DriftPointController::CountDriftMultiplier() {
    // At a multiplyRate of 5 the multiplier becomes 2 after 5 s of sliding, 3 after 10 s, and
    // reaches 10 after 45 s.
    if (driftMultiplier < maxMultiply &&
        currentDriftTime > multiplyRate * static_cast<float>(driftMultiplier))
        ++driftMultiplier;
}

void DriftPointController::SuccessfulDrift() {
    // The calm timer stays full after banking, so this is called again on later frames and must do
    // nothing when no points are held.
    if (currentDriftPoints <= 0) return;
    const float multiplier = static_cast<float>(driftMultiplier), points = currentDriftPoints * multiplier;
    longestDrift = std::max(longestDrift, currentDriftTime);
    bestDrift = std::max(bestDrift, points);
    // The total drops the fraction before multiplying: 123.8 points at 2 add 246, while bestDrift
    // records 247.6.
    totalDriftPoints += multiplier * std::floor(currentDriftPoints);
    endDrift("+ " + withThousands(roundToInt(points)), {0, 1, 0, 1});
}

void DriftPointController::FailedDrift() { endDrift("Drift Failed!", {1, 0, 0, 1}); }

void DriftPointController::endDrift(const std::string& verdict, Color color) {
    if (race_) race_->showDrift(verdict, color);
    currentDriftPoints = currentDriftTime = 0;
    driftMultiplier = 1;
}

void DriftPointController::onCollisionEnter(const Collision& collision) {
    if (clock().time <= lastcrash_) return;
    lastcrash_ = clock().time + 1;
    if (currentDriftTime > 0 && length(collision.relativeVelocity) >= crashSpeed) FailedDrift();
}

}  // namespace vesk::NOVK
