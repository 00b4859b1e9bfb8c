/*
 * Adds the level's component types to the registry that it is given.
 */
#include "game/career/level/components.h"

#include "engine/scene/registry.h"
#include "game/career/level/car_picker.h"
#include "game/career/level/finish_lines.h"
#include "game/career/level/hints.h"
#include "game/career/level/intro_flight.h"
#include "game/career/level/pause.h"
#include "game/career/level/result_screen.h"
#include "game/career/level/start_lights.h"
#include "game/career/level/timer.h"

namespace vesk {

void registerLevel(Registry& registry) {
    registry.add<GameManager, InstatiateGarage, farClipPlane, startGaragePress, ActivateSvetoforr>();
    // Each type is named as a template argument, so the header that declares it must be included
    // above. The one called end is this namespace's own component, not the standard function.
    registry.add<camFly, fly2, PathFollower, end, DeviceHint, LevelGoal>();
    registry.add<Timer, ButtonSettingsCar>();
    registry.add<FinishEnter, FinishEnterCarChase, FinishTyaga, checkCollider, TriggerRoadOff, RestartLev,
                 ChangeStartFinish, ComPlayer>();
    registry.add<finishMoneyRP, CheckStarCheckpoint, buttonAlfaNext, TextUpdate>();
}

}  // namespace vesk
