#include "game/career/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerCareer(Game& game) { game.registry().add<>(); }

}  // namespace vesk
