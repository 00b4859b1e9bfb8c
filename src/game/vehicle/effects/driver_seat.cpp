/*
 * Decides once, on creation, whether the car goes without a driver; if so, RD() saves the steering
 * wheel and destroys the figure and the helmet.
 */
#include "game/vehicle/effects/driver_seat.h"

#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

bool mentions(std::string_view name, std::string_view word) { return name.find(word) != name.npos; }

}  // namespace

bool removeDriver::driverUnwanted() const {
    const std::string& place = scene().name();
    // The order of the checks matters: these two places keep the driver even against the stored
    // preference, while an atv is spared the scene's rules but not the preference.
    if (mentions(place, "level59") || mentions(place, "miniGame2")) return false;
    if (place == "garage" || game().prefs.getInt(pref::driverRemoved) == 1) return true;
    if (mentions(node().name(), "atv")) return false;
    const auto rules = scene().find<LevelRules>();
    return (rules && (rules->tugOfWar || rules->race)) || place == "miniGame4" || place == "miniGame6";
}

void removeDriver::onCreate() {
    if (driverUnwanted()) RD();
}

void removeDriver::RD() {
    if (!driver || driver->doomed()) return;
    // The wheel moves out first, while the helmet's parents can still be reached.
    rul->setParent(shlem->parent()->parent());
    if (const auto car = node().get<KVT_CarControllerV3>()) car->takeSteeringWheel(*rul);
    driver->destroy();
    shlem->destroy();
}

}  // namespace vesk
