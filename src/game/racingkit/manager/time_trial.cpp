/*
 * Puts the car into a running race at once, then begins the timed run when it first meets the
 * finish line. RaceManager::spawnPlayer adds this component; it needs a RaceManager in the scene
 * and a Statistics on its own node, and removes itself a second after the run begins.
 */
#include "game/racingkit/manager/time_trial.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/replay/ghost.h"

namespace vesk::NOVK {

void TimeTrialConfig::onStart() {
    RaceManager& race = *scene().find<RaceManager>();
    Statistics& racer = *node().get<Statistics>();
    race.SwitchRaceState(RaceState::Racing);
    if (const auto cameras = scene().find<CameraManager>()) cameras->ActivatePlayerCamera();
    race.timeTrialAutoDrive ? racer.AIMode() : racer.PlayerMode();
    if (race.timeTrialAutoDrive) race.announce("Auto Drive...", 5);
    AnyVehicle(node()).setControllable(true);
}

void TimeTrialConfig::onTriggerEnter(Collider& other) {
    // The flag is set only at the finish line, and keeps a second touch from starting another
    // trial before this component is gone.
    if (isFinishLine(other.node()) && !std::exchange(runningRoutine, true)) start(startTrial());
}

Sequence TimeTrialConfig::startTrial() {
    scene().find<RaceManager>()->go();
    if (const auto ghost = node().get<GhostVehicle>()) ghost->record = true;
    node().get<Statistics>()->PlayerMode();
    co_await seconds(1);
    destroy();
}

}  // namespace vesk::NOVK
