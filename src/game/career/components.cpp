#include "game/career/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/career/garage/showroom.h"

namespace vesk {

void registerCareer(Game& game) { game.registry().add<KVT_CarSelectionExample>(); }

}  // namespace vesk
