#include "game/minigames/components.h"

#include "engine/scene/game.h"
#include "game/minigames/chase/components.h"
#include "game/minigames/lanes/components.h"

namespace vesk {

void registerMinigames(Game& game) {
    registerLanes(game);
    registerChase(game);
}

}  // namespace vesk
