#include "game/minigames/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/turret/components.h"

namespace vesk {

void registerMinigames(Game& game) {
    Registry& registry = game.registry();
    registerTurret(registry);
}

}  // namespace vesk
