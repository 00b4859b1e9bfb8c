/*
 * Compares the career's stored values with the defaults that FirstRun reads, and mends those of a
 * wrong type or an impossible size. The cars come first, then the volume, the button size and the
 * spin count. Keys that the save lacks are skipped, so this pass adds nothing to an empty save.
 */
#include "game/career/boot/save_bounds.h"

#include "engine/scene/game.h"
#include "game/career/boot/first_run.h"
#include "game/career/garage/upgrades.h"
#include "game/common/mend.h"

namespace vesk {
namespace {

/// Puts `usual` under `key` when the save holds there something other than a value of the same type that
/// `fits`.
void keepIf(Preferences& prefs, Log& log, std::string_view key, const Preference& usual, auto fits,
            std::string_view why) {
    const auto found = prefs.all().find(key);
    if (found == prefs.all().end()) return;
    // The type is compared first because some `fits` call std::get, which throws when the variant
    // holds another type.
    if (found->second.index() == usual.index() && fits(found->second)) return;
    mend(prefs, log, key, usual, why);
}

void keepExactly(Preferences& prefs, Log& log, std::string_view key, const Preference& usual) {
    keepIf(
        prefs, log, key, usual, [&](const Preference& held) { return held == usual; },
        "is not what a new player's save holds");
}

bool positive(const Preference& value) {
    return std::visit(
        [](const auto& held) {
            // The choice is made at compile time, since text can't be compared with 0. Text counts
            // as not positive.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(held)>>)
                return held > 0;
            else
                return false;
        },
        value);
}

/// A step holds nothing or, once bought, a tenth of the base. One that holds more was bought.
void boundStep(Preferences& prefs, Log& log, CarPart part, int car, int step) {
    const std::string key = pref::partUpgrade(part, car, step);
    const Preference bought = boughtStep(prefs, part, car);
    const Preference none = part == CarPart::Engine ? Preference{0} : Preference{0.f};
    const auto found = prefs.all().find(key);
    if (found == prefs.all().end() || found->second == none || found->second == bought) return;
    // Where a bought step is worth 10, a held 25 of the same type becomes 10, so the player keeps
    // the upgrade. A held -3, or a value of another type, becomes nothing.
    const bool wasBought = found->second.index() == bought.index() && positive(found->second);
    mend(prefs, log, key, wasBought ? bought : none, "is neither nothing nor a tenth of the car's base");
}

// The bases are mended before the steps, because a bought step is worth a tenth of its base. In
// the other order, steps would be measured against a wrong base.
void boundCar(Preferences& prefs, Log& log, int car, const FirstRun::Car& usual) {
    keepExactly(prefs, log, pref::partBase(CarPart::Engine, car), usual.engine);
    keepExactly(prefs, log, pref::partBase(CarPart::Suspension, car), usual.suspension);
    keepExactly(prefs, log, pref::partBase(CarPart::Tyres, car), usual.tyres);
    for (const CarPart part : {CarPart::Engine, CarPart::Suspension, CarPart::Tyres})
        for (int step = 1; step <= upgradeSteps; ++step) boundStep(prefs, log, part, car, step);
}

}  // namespace

void boundCareerSave(Game& game) {
    Preferences& prefs = game.prefs;
    const FirstRun usual = FirstRun::read(game.resources);
    // The counter is raised before use, so the first entry is car 1, as in writeCar's numbering.
    for (int car = 0; const FirstRun::Car& each : usual.cars) boundCar(prefs, game.log, ++car, each);
    keepExactly(prefs, game.log, pref::musicVolume, usual.musicVolume);
    keepIf(
        prefs, game.log, pref::controlsScale, usual.controlsScale,
        [](const Preference& held) {
            // The scale runs backwards: the largest buttons have the lowest number. NaN fails both
            // comparisons and is replaced as well.
            const float height = std::get<float>(held);
            return height >= pref::largestButtons && height <= pref::smallestButtons;
        },
        "is beyond what the button size can be");
    keepIf(
        prefs, game.log, pref::spinAttempts, 0,
        [](const Preference& held) { return std::get<int>(held) >= 0; }, "no count can be");
}

}  // namespace vesk
