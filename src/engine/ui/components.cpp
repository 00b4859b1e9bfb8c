#include "engine/ui/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerUi(Game& game) { game.registry().add<>(); }

}  // namespace vesk
