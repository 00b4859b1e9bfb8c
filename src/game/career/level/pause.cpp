#include "game/career/level/pause.h"

#include "engine/input/input.h"
#include "game/common/level_rules.h"
#include "game/common/outcome.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {
namespace {

Ref<Node> optionsScreen(const Scene& scene) { return scene.findNamed("CanvasOptions(Clone)"); }

}  // namespace

bool levelPaused(const Scene& scene) { return static_cast<bool>(optionsScreen(scene)); }

void holdForPause(Game& game) {
    const auto car = game.scene.findTagged<KVT_CarControllerV3>("Player");
    if (!car || !car->canControl) return;
    car->canControl = false;
    game.prefs.setInt(pref::carHeldByPause, 1);
    stopLevelTimers(game.scene);
}

// Already paused, it leaves the options screen as it is, on the page the player has open.
void ButtonSettingsCar::OnPressButtonSettings() {
    if (levelPaused(scene()) || changingScene(game()) || decided(game())) return;
    holdForPause(game());
    scene().instantiate("CanvasOptions");
    node().root().destroy();
}

void ButtonSettingsCar::OnPressButtonContinue() {
    if (node().doomed()) return;
    if (scene().name() == scenes::level(59)) {
        // Hidden with the turret's game screen once the level is decided, when only the options close.
        if (const Ref<Node> turretPause = scene().findNamed("SettingsButton"))
            turretPause->send("OnPressPlay");
    } else if (prefs().getInt(pref::difficultyChanged) == 1) {
        restartScene(game(), node());
        prefs().setInt(pref::difficultyChanged, 0);
        return;
    } else {
        resumeDriving();
    }
    node().root().destroy();
}

void ButtonSettingsCar::resumeDriving() {
    const bool held = prefs().getInt(pref::carHeldByPause) == 1;
    prefs().setInt(pref::carHeldByPause, 0);
    if (decided(game())) return;

    if (const auto car = scene().findTagged<KVT_CarControllerV3>("Player"); car && held) {
        car->canControl = true;
        for (const auto& timer : scene().findAll<LevelClock>())
            timer->timerState = LevelClock::State::Counting;
    }
    ensureControls(game());
}

void ButtonSettingsCar::onUpdate() {
    // Once the level is decided the pause button has nothing left to hold; a continue under the options
    // stays.
    if (decided(game()) && !levelPaused(scene())) return node().setActive(false);
    Input& input = game().shared<Input>();
    if (!input.pressed("Pause")) return;
    input.consume("Pause");
    OnPressButtonSettings();
}

}  // namespace vesk
