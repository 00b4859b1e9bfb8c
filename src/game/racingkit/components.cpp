/*
 * Adds the racing kit's component types to the game's registry, grouped by their part in the race,
 * and then hands the stored currency to mendBalance(). The work sits in one function, which needs
 * a game whose registry, preferences and log are ready to use.
 */
#include "game/racingkit/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/common/balance.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/cameras/menu_camera.h"
#include "game/racingkit/cameras/mirror.h"
#include "game/racingkit/cameras/player_camera.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/manager/time_trial.h"
#include "game/racingkit/menu/kit_menu.h"
#include "game/racingkit/race/circuit.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/player_control.h"
#include "game/racingkit/racers/progress_tracker.h"
#include "game/racingkit/racers/ranking.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/replay/ghost.h"
#include "game/racingkit/replay/replay.h"
#include "game/racingkit/ui/race_screens.h"
#include "game/racingkit/ui/racer_marks.h"
#include "game/racingkit/ui/screen_widgets.h"
#include "game/racingkit/ui/touch_panels.h"
#include "game/racingkit/vehicles/kit_car.h"
#include "game/racingkit/vehicles/motorbike.h"
#include "game/racingkit/vehicles/rider.h"
#include "game/racingkit/vehicles/wheels.h"

namespace vesk {

// The function lives in vesk while the component types live in NOVK, so the using directive lets
// the lists below name them directly.
void registerRacingKit(Game& game) {
    using namespace NOVK;
    // Taken by reference, so that the types land in the game's own registry.
    Registry& registry = game.registry();
    registry.add<RaceManager, RankManager, DataLoader, SoundManager, ReplayManager, GhostVehicle>();
    registry.add<WaypointCircuit, CheckpointContainer, SpawnpointContainer, Checkpoint, Brakezone>();
    registry.add<Statistics, ProgressTracker, OpponentControl, TimeTrialConfig, DriftPointController>();
    registry.add<Car_Controller, Motorbike_Controller, Wheels, SurfaceManager, Skidmark, IKRacer>();
    registry.add<InputManager, PlayerControl, MobileControlManager, UIButton>();
    // PlayerWatcher is left out because its watch() is pure virtual and it can't be created by
    // itself; the cameras derived from it are listed instead.
    registry.add<CameraManager, CameraSwitcher, PlayerCamera, ChildCameraPosition, CinematicCamera,
                 MinimapFollowTarget, OrbitAroundCamera, Reflection, MenuCamera>();
    registry.add<RaceUI, RacerInfoUI, RacerName, RacerPointer, CircuitOutline, WaypointArrow, TextAlpha,
                 FramerateCounter, MenuManager>();
    // Works on the preferences, not on the registry, and touches the amount kept under the kit's
    // currency key.
    mendBalance(game.prefs, game.log, kitPref::currency);
}

}  // namespace vesk
