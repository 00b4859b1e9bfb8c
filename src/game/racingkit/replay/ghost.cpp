/*
 * Records a vehicle's state in every physics step, or applies recorded states at the same pace and
 * then destroys the node. `StartGhost` strips the node of its racer parts for good, so it belongs
 * on a copy that already holds a lap.
 */
#include "game/racingkit/replay/ghost.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/racingkit/cameras/mirror.h"
#include "game/racingkit/racers/progress_tracker.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/ui/racer_marks.h"
#include "game/racingkit/vehicles/kit_vehicle.h"
#include "game/racingkit/vehicles/wheels.h"

namespace vesk::NOVK {
namespace {

template <class... Kinds>
void disableAll(Node& top) {
    const auto disable = [](const auto& components) {
        for (const auto& component : components) component->setEnabled(false);
    };
    (disable(top.getAllInChildren<Kinds>()), ...);
}

}  // namespace

void GhostVehicle::UseCachedValues() {
    // With no best lap cached, the current states stay.
    if (!vehicleStateCache.empty()) vehicleState = vehicleStateCache;
}

void GhostVehicle::StartGhost() {
    record = false;
    play = true;
    // Without `Statistics` the ghost is no racer to `RankManager`. Both components must be
    // present, as neither is checked.
    node().get<Statistics>()->destroy();
    node().get<ProgressTracker>()->destroy();
    disableAll<ParticleSystem, WaypointArrow, Wheels, Reflection>(node());
    for (const auto& source : node().getAllInChildren<AudioSource>()) source->mute = true;
    if (const auto& kit = vehicle_.kit; kit && kit->brakelightGroup)
        std::exchange(kit->brakelightGroup, {})->destroy();
}

void GhostVehicle::onPhysicsStep() {
    if (record) vehicleState.push_back(VehicleState::of(vehicle_));
    if (!play) return;
    // Counting comes first, so 100 states play as frames 1 to 98 and the node goes at 99. An empty
    // list ends it on the first step.
    if (++CurrentFrame >= std::ssize(vehicleState) - 1) return node().destroy();
    vehicleState[CurrentFrame].applyTo(vehicle_, true);
    if (vehicle_.kit) vehicle_.kit->controllable = true;
}

}  // namespace vesk::NOVK
