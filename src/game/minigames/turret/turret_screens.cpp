/*
 * Surrounds the turret game with its countdown, first tap, pauses and valley edge. The countdown
 * and the last shell both end the round through TurretGame::GMO(), and the edge reports its cars
 * through carGone() as a hit does. Both pause components share TurretPause::hold(), which stops
 * cars, gun and camera one by one and leaves the time scale alone.
 */
#include "game/minigames/turret/turret_screens.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/interface.h"
#include "game/common/outcome.h"
#include "game/common/scene_change.h"
#include "game/minigames/turret/camera_rig.h"
#include "game/minigames/turret/turret_game.h"
#include "game/minigames/turret/turret_gun.h"

namespace vesk {
namespace {

constexpr int amberFrom = 10, warningFrom = 3;  // seconds left

bool contains(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

}  // namespace

std::string TimerL::shown(float secondsLeft) {
    int minutes = static_cast<int>(std::floor(secondsLeft / 60));
    // Halves go to the even second.
    int seconds = static_cast<int>(std::nearbyint(secondsLeft - static_cast<float>(minutes) * 60));
    // Rounding can fill the minute: 119.7 s gives 1 minute and 59.7, rounded to 60, and is shown
    // as "02:00" instead of "01:60".
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void TimerL::onUpdate() {
    if (timeOver) return;
    totalTime -= dt();
    if (totalTime > 0) {
        timer->setText(shown(totalTime));
        paint();
        return;
    }
    timer->setText("00:00");
    totalTime = 0;
    timeOver = true;
    // The gun goes off before the ending starts, so no shell can be fired after time.
    GM->get<TurretGun>()->setEnabled(false);
    GM->get<TurretGame>()->GMO();
}

void TimerL::paint() {
    // 59.5 is where shown() changes between "01:00" and "00:59", so colour and text switch
    // together.
    const bool minuteLeft = totalTime >= 59.5f;
    const int seconds = static_cast<int>(std::nearbyint(totalTime));
    if (minuteLeft)
        timer->color = color.at(0);
    else if (seconds > amberFrom)
        timer->color = color.at(1);
    else if (seconds > warningFrom)
        timer->color = color.at(2);
    else
        for (Node* child : timer->node().children()) child->setActive(true);
}

void TapToPlayG2::onUpdate() {
    const Input& input = game().shared<Input>();
    const auto onInterface = [&](const Pointer& pointer) {
        return pointer.began && game().shared<Interface>().covers(pointer.position);
    };
    if (!input.anyPressed() || input.pressed("Cancel") || std::ranges::any_of(input.pointers(), onInterface))
        return;
    // Off before the start, so a later press cannot start the game again.
    setEnabled(false);
    scene().find<GameManagerMG2>()->StartGame();
}

void TurretPause::hold(bool held) {
    for (const Ref<KVT_CarControllerV3>& car : scene().findAll<KVT_CarControllerV3>()) {
        car->canControl = !held;
        if (const auto driver = car->node().get<KVT_AICarController>()) driver->setEnabled(!held);
        car->rigid->isKinematic = held;
        // Only on holding; after release the driver gives gas again itself.
        if (held) car->gasInput = 0;
    }
    for (Component* part : {static_cast<Component*>(turretSound.get()),
                            static_cast<Component*>(shooting.get()), static_cast<Component*>(llokatt.get())})
        if (part) part->setEnabled(!held);
}

void playBtnMG2::Pause() {
    // hold(false) will switch the gun on whatever its state was, so a pause is allowed only while
    // the game screen is up, which arrive() shows together with the gun, and not once the ending
    // is decided.
    if (!gameCanvas->active() || decided(game())) return;
    hold(true);
    gameCanvas->setActive(false);
    pauseCanvas->setActive(true);
}

void playBtnMG2::Resume() {
    if (!pauseCanvas->active()) return;
    hold(false);
    pauseCanvas->setActive(false);
    gameCanvas->setActive(true);
}

void playBtnMG2::Restart() { loadSceneOrMenu(game(), scene().name()); }

void playBtnMG2::onUpdate() {
    Input& input = game().shared<Input>();
    if (!input.pressed("Pause")) return;
    input.consume("Pause");
    pauseCanvas->active() ? Resume() : Pause();
}

void ButtonSettingsCar59::OnPressButtonSettings() {
    // The button doubles as the paused flag: it is off while the settings are open, which prevents
    // a second screen, and OnPressPlay() turns it on again.
    if (!btn->interactable || changingScene(game()) || decided(game())) return;
    hold(true);
    scene().instantiate("CanvasOptions");
    btn->interactable = false;
}

void ButtonSettingsCar59::OnPressPlay() {
    hold(false);
    btn->interactable = true;
}

void ButtonSettingsCar59::onUpdate() {
    Input& input = game().shared<Input>();
    // While the settings are open the press is not consumed and stays available to them.
    if (!btn->interactable || !input.pressed("Pause")) return;
    input.consume("Pause");
    OnPressButtonSettings();
}

void DestroyParentTrigger::onTriggerEnter(Collider& other) {
    if (!contains(other.node().name(), "Collider")) return;
    Node& root = other.node().root();
    // Several colliders of one car can enter before it is gone; the first dooms the root, and the
    // rest stop here, so carGone() counts the car once.
    if (root.doomed()) return;
    if (const auto manager = TurretGame::of(scene()); manager && root.get<KVT_CarControllerV3>())
        manager->carGone();
    root.destroy();
}

}  // namespace vesk
