/*
 * Carries a target node ahead of a racer along the circuit, and works out the racer's progress
 * from the circuit and its real position. The target is made on creation and handed to the
 * `Statistics` on the same node, which measures path nodes and direction against it. Each frame
 * smooths the speed, places the target from the progress so far, and then corrects that progress.
 * Without a usable circuit only the target and the speed are kept up.
 */
#include "game/racingkit/racers/progress_tracker.h"

#include "engine/scene/scene.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/statistics.h"

namespace vesk::NOVK {
namespace {

constexpr float slack = 5;  // m that a racer may fall behind its progress before that follows it back

}  // namespace

void ProgressTracker::onCreate() {
    target = scene().create("pt");
    circuit = scene().find<WaypointCircuit>();
    statistics_ = node().get<Statistics>();
    if (statistics_) statistics_->target = target;
}

void ProgressTracker::onStart() {
    race_ = scene().find<RaceRules>();
    target->setName(node().name() + " Progress Tracker");
    target->setPose(node().position() + node().forward() * lookAheadForTargetOffset, node().rotation());
    lastPosition_ = node().position();
}

void ProgressTracker::onDestroy() {
    if (target) target->destroy();
}

void ProgressTracker::onUpdate() {
    if (!race_) return;
    const Vec3 position = node().position();
    // A step without time would divide by zero. The share `dt()` spreads a sudden change over
    // about a second.
    if (dt() > 0) speed = lerp(speed, distance(position, lastPosition_) / dt(), dt());
    lastPosition_ = position;
    // Off a circuit, the target moves along its own axis: with an offset of 20, a racer at local z
    // -17 pushes it 3 m on.
    if (circuit && circuit->Length > 0)
        followLine();
    else
        target->translate(axis::forward * (target->toLocal(position).z + lookAheadForTargetOffset));
}

void ProgressTracker::followLine() {
    const auto ahead = [&](float offset, float factor) {
        return circuit->GetRoutePoint(progressDistance + offset + factor * speed);
    };
    target->setPose(ahead(lookAheadForTargetOffset, lookAheadForTargetFactor).position,
                    lookRotation(ahead(lookAheadForSpeedOffset, lookAheadForSpeedFactor).direction));

    progressPoint = circuit->GetRoutePoint(progressDistance);
    const Vec3 gap = progressPoint.position - node().position();
    // Positive while the progress point is ahead of the racer, negative once the racer has passed
    // it.
    const float behind = dot(gap, progressPoint.direction);
    // Half the gap is closed each frame, its sideways part included, so the point approaches the
    // racer without a jump.
    if (behind < 0) progressDistance += length(gap) / 2;
    if (behind > slack) progressDistance -= length(gap) / 2;
    if (!circuit->closed) progressDistance = std::clamp(progressDistance, 0.f, circuit->Length);

    const float whole = circuit->Length * static_cast<float>(race_->totalLaps);
    // A knocked-out racer keeps its last figure. Otherwise 1000 m of 3000 gives 3333 after
    // rounding, and so 33.33.
    if (statistics_ && statistics_->finishedRace)
        raceCompletion = 100;
    else if (!statistics_ || !statistics_->knockedOut)
        raceCompletion = std::nearbyint(progressDistance / whole * 10000) / 100;
}

}  // namespace vesk::NOVK
