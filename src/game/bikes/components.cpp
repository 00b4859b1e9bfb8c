#include "game/bikes/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerBikes(Game& game) { [[maybe_unused]] Registry& registry = game.registry(); }

}  // namespace vesk
