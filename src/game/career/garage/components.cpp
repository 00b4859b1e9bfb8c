/*
 * Registers the component types of the garage in one call, so that the career's own registration
 * needs only registerGarage and none of the headers below.
 */
#include "game/career/garage/components.h"

#include "engine/scene/registry.h"
#include "game/career/garage/camera_pulse.h"
#include "game/career/garage/garage_controls.h"
#include "game/career/garage/money_counters.h"
#include "game/career/garage/showroom.h"
#include "game/career/garage/upgrades.h"

namespace vesk {

void registerGarage(Registry& registry) {
    registry.add<SwipeGarage, KVT_CarSelectionExample, KVT_MobileUIDragGarage, AnimateShop>();
    registry.add<buttonPlusGarage, buttonBuyUpgr, GetPriceText, nnmm, tmg>();
    registry.add<UpdateUpgrade, rpmoneyStart, MoneyAnimShop, DisableRewards>();
}

}  // namespace vesk
