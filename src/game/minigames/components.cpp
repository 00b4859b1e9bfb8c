#include "game/minigames/components.h"

#include "engine/scene/game.h"
#include "game/minigames/wheel/components.h"

namespace vesk {

void registerMinigames(Game& game) { registerWheel(game); }

}  // namespace vesk
