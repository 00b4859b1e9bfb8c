#include "game/career/boot/first_run.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "game/common/mend.h"
#include "game/common/preference_keys.h"

namespace vesk {
namespace {

void writeCar(Preferences& prefs, int number, const FirstRun::Car& car) {
    if (car.owned) prefs.setInt(pref::carOwned(number), 1);
    prefs.setInt(pref::partBase(CarPart::Engine, number), car.engine);
    prefs.setFloat(pref::partBase(CarPart::Suspension, number), car.suspension);
    prefs.setFloat(pref::partBase(CarPart::Tyres, number), car.tyres);
}

/// Only the boot writes "started", as the whole number 1 and after the defaults. Held as another type it
/// still says that they were written, unless it is a zero, so that a started save is never begun again.
void mendStarted(Preferences& prefs, Log& log) {
    const auto found = prefs.all().find(pref::started);
    if (found == prefs.all().end() || std::holds_alternative<int>(found->second)) return;
    const float* fraction = std::get_if<float>(&found->second);
    const auto number = fraction ? *fraction : parseNumber<float>(std::get<std::string>(found->second));
    mend(prefs, log, pref::started, number == 0.f ? 0 : 1, "is no whole number");
}

}  // namespace

FirstRun FirstRun::read(Resources& resources) {
    return vesk::read<FirstRun>(resources.file("settings", "firstRun"), {resources});
}

void menuMamag::onCreate() {
    Device& device = game().shared<Device>();
    device.targetFrameRate = 60;
    device.verticalSync = false;  // the game keeps its own pace
    device.screenSleeps = false;  // a player may watch the intro's flight with hands off
    mendStarted(prefs(), log());
    if (prefs().getInt(pref::started) == 0) writeDefaults();
}

void menuMamag::writeDefaults() {
    const FirstRun defaults = FirstRun::read(resources());
    const Screen& screen = game().shared<Screen>();
    w = screen.size.x;
    h = screen.size.y;
    aspectRatio = screen.aspect();

    prefs().setFloat(pref::controlsScale, aspectRatio < defaults.narrowBelow ? defaults.narrowControlsScale
                                                                             : defaults.controlsScale);
    prefs().setInt(pref::spinAttempts, defaults.spinAttempts);
    prefs().setFloat(pref::musicVolume, defaults.musicVolume);
    prefs().setInt(pref::money, 0);
    prefs().setInt(pref::rp, 0);
    for (int number = 0; const FirstRun::Car& car : defaults.cars) writeCar(prefs(), ++number, car);
    prefs().setInt(pref::started, 1);
}

}  // namespace vesk
