/*
 * Registers the minigames by calling each mode's own registration function in turn.
 */
#include "game/minigames/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/chase/components.h"
#include "game/minigames/head_to_head.h"
#include "game/minigames/lanes/components.h"
#include "game/minigames/online/components.h"
#include "game/minigames/tug/components.h"
#include "game/minigames/turret/components.h"
#include "game/minigames/wheel/components.h"

namespace vesk {

void registerMinigames(Game& game) {
    registerLanes(game);
    registerTurret(game);
    registerChase(game);
    registerWheel(game);
    // This component lies outside the modes' own folders, so it is added here directly.
    game.registry().add<mg4finish>();
    registerOnline(game);
    registerTug(game);
}

}  // namespace vesk
