#include "game/world/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerWorld(Game& game) { [[maybe_unused]] Registry& registry = game.registry(); }

}  // namespace vesk
