/*
 * Prepares a car's materials and decides whether its driver is shown. One component collects the
 * body's materials by slot number and makes the wheels, interior and driver's parts share them, so
 * that a later change of one material reaches each part that uses it. The other removes the driver
 * on creation, or when RD is called.
 */
#include "game/vehicle/effects/car_look.h"

#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

bool mentions(std::string_view name, std::string_view word) { return name.find(word) != name.npos; }

}  // namespace

// Slot numbers come from each car's data, so a bad one stops here with the car and field named,
// before it can index past the list.
std::size_t CradodyMaterial::checkedSlot(const MeshRenderer& renderer, int slot, std::string_view field) const {
    if (slot < 0 || slot >= std::ssize(renderer.materials))
        throw DataError(fmt::format("the car '{}' has no material slot {} for {}", node().name(), slot, field));
    return slot;
}

void CradodyMaterial::onCreate() {
    const auto take = [&](int slot, std::string_view field) {
        return meshCar->material(checkedSlot(*meshCar, slot, field));
    };
    materialCarpaint = take(bodyColorNumber, "bodyColorNumber");
    materialGlass = take(GlassNumber, "GlassNumber");
    materialGlasspered = take(GlassperedNumber, "GlassperedNumber");
    materialGlassZad = take(GlassZadNumber, "GlassZadNumber");
    materialChrome = take(ChromeNumber, "ChromeNumber");
    materialPlastic = take(PlasticNumber, "PlasticNumber");

    materialWheels = meshWhell1->material();
    for (const auto& wheel : {meshWhell2, meshWhell3, meshWhell4}) wheel->materials = {materialWheels};
    if (meshCarInter)
        meshCarInter->materials[checkedSlot(*meshCarInter, bodyColorInernalNumber, "bodyColorInernalNumber")] =
            materialCarpaint;
    if (!meshDr) return;

    // Read before material() is called, so the parts that still hold this entry can be matched and
    // given the driver's material.
    const Asset<Material> suit = meshDr->materials.at(0);
    meshDriver = meshDr->material();
    for (const auto& part : node().getAllInChildren<MeshRenderer>())
        std::ranges::replace(part->materials, suit, meshDriver);
}

bool removeDriver::driverUnwanted() const {
    const std::string& place = scene().name();
    // The order decides: these places keep the driver even when the preference removes him, while
    // an atv keeps its rider only against the rules below.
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
    // Makes a second call harmless.
    if (!driver || driver->doomed()) return;
    // Must precede the destroys, since it reads the parents of shlem.
    rul->setParent(shlem->parent()->parent());
    if (const auto car = node().get<KVT_CarControllerV3>()) car->takeSteeringWheel(*rul);
    driver->destroy();
    shlem->destroy();
}

}  // namespace vesk
