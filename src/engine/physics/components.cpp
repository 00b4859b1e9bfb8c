#include "engine/physics/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerPhysics(Game& game) { game.registry().add<>(); }

}  // namespace vesk
