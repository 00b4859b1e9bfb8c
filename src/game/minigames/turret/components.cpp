/*
 * Puts the turret's component types into the game's registry in two calls: the shell goes with the
 * first, the camera's turning and shaking with the second.
 */
#include "game/minigames/turret/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/turret/camera_rig.h"
#include "game/minigames/turret/shell.h"
#include "game/minigames/turret/turret_game.h"
#include "game/minigames/turret/turret_gun.h"
#include "game/minigames/turret/turret_screens.h"

namespace vesk {

void registerTurret(Game& game) {
    Registry& registry = game.registry();
    registry.add<GameManagerMG2, GameManager59, Shooting, Shooting59, ProjectileMoveScript>();
    registry.add<llokat, StressReceiver, TimerL, TapToPlayG2, playBtnMG2, ButtonSettingsCar59,
                 DestroyParentTrigger>();
}

}  // namespace vesk
