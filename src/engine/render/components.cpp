#include "engine/render/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerRender(Game& game) { game.registry().add<>(); }

}  // namespace vesk
