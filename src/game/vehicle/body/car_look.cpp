/*
 * Gives a car its own materials at creation and shares them between its meshes, so that a later
 * change to one material shows on each part that uses it. Slot numbers are checked before use, and
 * a bad one stops the setup with a `DataError` naming the car and the field.
 */
#include "game/vehicle/body/car_look.h"

namespace vesk {

std::size_t CradodyMaterial::checkedSlot(const MeshRenderer& renderer, int slot,
                                         std::string_view field) const {
    // With three materials, slots 0 to 2 pass, and 3 or -1 throws.
    if (slot < 0 || slot >= std::ssize(renderer.materials))
        throw DataError(
            fmt::format("the car '{}' has no material slot {} for {}", node().name(), slot, field));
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
        meshCarInter
            ->materials[checkedSlot(*meshCarInter, bodyColorInernalNumber, "bodyColorInernalNumber")] =
            materialCarpaint;
    if (!meshDr) return;

    // The shared suit is noted before `material()` gives the driver its own copy, because the loop
    // below recognises the figure's other parts by that old asset.
    const Asset<Material> suit = meshDr->materials.at(0);
    meshDriver = meshDr->material();
    for (const auto& part : node().getAllInChildren<MeshRenderer>())
        std::ranges::replace(part->materials, suit, meshDriver);
}

}  // namespace vesk
