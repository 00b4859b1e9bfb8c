/*
 * Adds the tug's finish trigger and its drifting camera target to the game's registry.
 */
#include "game/minigames/tug/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/tug/tug_finish.h"

namespace vesk {

void registerTug(Game& game) { game.registry().add<FinishTyagaMG4, RotateCameraMG4>(); }

}  // namespace vesk
