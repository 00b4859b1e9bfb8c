/*
 * Places the marks that help a driver find others and the way: name tags, minimap pointers, the
 * outline of the circuit and the waypoint arrow. Each works alone, reading the race's state, the
 * racers' statistics or the circuit from the scene.
 */
#include "game/racingkit/ui/racer_marks.h"

#include "game/racingkit/race/circuit.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/statistics.h"

namespace vesk::NOVK {

// The target has to be set before this call. Until then racer_ and player_ are empty and
// onUpdate() does nothing.
void RacerName::Initialize() {
    node().setParent(target, false);
    node().setLocalPosition(positionOffset);
    racer_ = target->get<Statistics>();
    player_ = scene().findTagged<Statistics>("Player");
}

void RacerName::onUpdate() {
    if (!racer_ || !player_) return;
    const float away = distance(node().position(), player_->node().position());
    // The racer must be near and not behind the player, whose forward axis is z. Unless tags
    // always display, only the next rank up counts: a player in fourth sees the tag of the third.
    const bool shown = scene().find<RaceRules>()->_raceState == RaceState::Racing &&
                       away <= visibleDistance && player_->node().toLocal(target->position()).z >= 0 &&
                       (displayMode == DisplayMode::AlwaysDisplay || player_->rank == racer_->rank + 1);
    // Switches the children and leaves this node active, so that its update can bring them back.
    for (Node* child : node().children())
        if (child->activeSelf() != shown) child->setActive(shown);
    if (!shown) return;
    racerPosition->text = std::to_string(racer_->rank);
    racerName->text = racer_->racerDetails.racerName;
    racerDistance->text = fmt::format("{}M", static_cast<int>(away));
}

void RacerPointer::onStart() {
    // Measured once, so the mark keeps its height while the target drives over hills.
    if (target) wantedHeight_ = target->position().y + height;
}

void RacerPointer::onUpdate() {
    if (target)
        node().setPose(flat(target->position()) + axis::up * wantedHeight_,
                       angleAxis(target->eulerAngles().y, axis::up));
}

void CircuitOutline::onStart() {
    const auto circuit = scene().find<WaypointCircuit>();
    // One piece more than a lap, so that the ends overlap.
    for (int piece = 0; circuit && piece <= pathSmoothness + 1; ++piece) {
        // With 100 pieces, piece 100 closes the lap and piece 101 lies at 1.01 laps.
        const float along = circuit->Length * static_cast<float>(piece) / static_cast<float>(pathSmoothness);
        node().get<LineRenderer>()->points.push_back(flat(circuit->GetRoutePosition(along)) +
                                                     axis::up * node().position().y);
    }
}

void WaypointArrow::onStart() {
    waypointArrow_ = scene().findNamed("WaypointArrow");
    heading_ = node().eulerAngles().y;
}

void WaypointArrow::onUpdate() {
    const Statistics& racer = *node().get<Statistics>();
    if (!waypointArrow_ || racer.path.empty()) return;
    const bool shown =
        show && scene().find<RaceRules>()->raceStarted && !racer.finishedRace && !racer.replayed();
    if (waypointArrow_->activeSelf() != shown) waypointArrow_->setActive(shown);
    const Vec3 way = racer.path[racer.currentNodeNumber]->position() - waypointArrow_->position();
    // Covers a share of the remaining turn in each frame: at speed 2 and a frame of 0.02 seconds,
    // 4 percent. It goes on while the arrow is hidden, so the arrow doesn't reappear with an old
    // heading.
    heading_ = lerpAngle(heading_, degrees(std::atan2(way.x, way.z)), rotateSpeed * dt());
    waypointArrow_->setRotation(angleAxis(heading_, axis::up));
}

}  // namespace vesk::NOVK
