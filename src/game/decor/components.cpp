#include "game/decor/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerDecor(Game& game) { game.registry().add<>(); }

}  // namespace vesk
