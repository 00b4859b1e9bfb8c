#include "engine/audio/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerAudio(Game& game) { game.registry().add<>(); }

}  // namespace vesk
