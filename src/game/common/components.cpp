#include "game/common/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerCommon(Game& game) { game.registry().add<>(); }

}  // namespace vesk
