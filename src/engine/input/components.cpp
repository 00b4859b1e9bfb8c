#include "engine/input/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerInput(Game& game) { game.registry().add<>(); }

}  // namespace vesk
