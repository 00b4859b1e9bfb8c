#include "game/common/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/common/car_identity.h"
#include "game/common/level_rules.h"

namespace vesk {

void registerCommon(Game& game) { game.registry().add<CarIdentity, LevelRules>(); }

}  // namespace vesk
