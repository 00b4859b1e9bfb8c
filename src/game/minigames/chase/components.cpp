/*
 * Makes the chase's component types known to the game's registry, the manager, items and streets
 * in one call and the shop with the remaining types in another.
 */
#include "game/minigames/chase/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/chase/car_shop.h"
#include "game/minigames/chase/chase_items.h"
#include "game/minigames/chase/chase_manager.h"
#include "game/minigames/chase/chase_streets.h"
#include "game/minigames/chase/mode_interface.h"

namespace vesk {

// A new component type needs its header included above and its name in one of these lists.
void registerChase(Game& game) {
    using namespace Roadhunt;
    Registry& registry = game.registry();
    registry.add<RDHGameController, RDHCar, RDHSpawnAroundObject, RDHItem, RDHObstacle, RDHItemTemp,
                 TapToPlayG3, playBtnMG3, ChaseStreets>();
    registry.add<RDHShop, RDHAudioControl, RDHLoadLevel, RDHPlaySound, RDHGlobalMusic, RDHRemoveAfterTime,
                 RDHSelectButton, RDHAnimateUI, RDHAnimateColors>();
}

}  // namespace vesk
