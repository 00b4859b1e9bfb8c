#include "game/vehicle/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerVehicle(Game& game) { game.registry().add<>(); }

}  // namespace vesk
