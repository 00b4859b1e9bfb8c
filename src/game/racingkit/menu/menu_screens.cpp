// What the kit's menu shows.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "game/racingkit/cameras/menu_camera.h"
#include "game/racingkit/menu/kit_menu.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/ui/screen_widgets.h"

namespace vesk::NOVK {
namespace {

// Main and Loading have no title. at() in UpdateUI throws for a state beyond the end.
constexpr std::array titles{"", "VEHICLE SELECT", "TRACK SELECT", "CUSTOMIZE", "SETTINGS", ""};  // by state

// Casts a ray through the pixel, up to 100 units long, and accepts a hit on the model or on a node
// below it. The scene needs a main camera.
bool pointsAt(Game& game, Vec2 pixel, const Node& model) {
    const ViewRay ray = Camera::main(game)->screenToRay(pixel);
    const auto hit = game.shared<Physics>().raycast(ray.origin, ray.direction, 100);
    return hit && hit->collider->node().isWithin(model);
}

}  // namespace

Ware* MenuManager::shownWare() {
    if (state == State::VehicleSelect) return &vehicle();
    return state == State::TrackSelect ? &track() : nullptr;
}

// Rebuilds the whole interface from the state and the current entries, so it has to run after a
// change to either. On a screen without a ware `locked` is false, which hides the lock, the price
// and the arrows' companions alike.
void MenuManager::UpdateUI() {
    for (const auto& [of, panel] : panels) reveal(panel, of == state);
    write(title, titles.at(static_cast<std::size_t>(state)));
    write(currency, credits(game().shared<PlayerData>().currency));
    reveal(backButton, state != State::Main && state != State::Loading);

    const Ware* ware = shownWare();
    const bool locked = ware && !ware->unlocked, customizing = state == State::Customize;
    write(itemName, ware ? ware->name : "");
    write(itemPrice, locked ? credits(ware->price) : "");
    reveal(arrows, ware != nullptr);
    reveal(lock, locked);
    // While customizing, this button and applyButton exclude each other. An unowned paint at 500
    // with owned rims makes the cart 500 and offers Buy; a cart of 0 offers Apply.
    reveal(buyButton, locked || (customizing && incartCr() > 0));
    reveal(statBars, state == State::VehicleSelect);
    for (const auto& button : {selectButton, customizeButton})
        reveal(button, state == State::VehicleSelect && !locked);
    reveal(raceButton, state == State::TrackSelect && !locked);
    reveal(applyButton, customizing && incartCr() == 0);
    reveal(cart, customizing);
    write(cartTotal, credits(incartCr()));
    for (const Wardrobe& wardrobe : wardrobes_) wardrobe.writePrices();
    writeTrack();
}

void MenuManager::writeTrack() {
    const MenuTrack& shown = track();
    write(trackLength, shown.trackLength);
    write(raceType, raceTypeNames[shown.raceType]);
    write(laps, std::to_string(shown.laps));
    write(aiCount, std::to_string(shown.aiCount));
    write(aiDifficulty, difficultyNames[shown.aiDifficulty]);
    // Shows noTime until a best time is saved for the track's scene.
    write(bestTime, prefs().getString(kitPref::bestTime(shown.sceneName), noTime));
    if (trackImage) trackImage->sprite = shown.image;
}

void MenuManager::onUpdate() {
    RotateVehicle();
    LerpStats();
}

// Where a press begins decides what it does until it ends: on the model it turns the vehicle, and
// on the interface it does not. Sliding onto the model later starts no drag.
void MenuManager::RotateVehicle() {
    Node& model = *vehicle().vehicle;
    const auto pointers = game().shared<Input>().pointers();
    if (!pointers.empty() && pointers[0].began) {
        const bool free = !game().shared<Interface>().covers(pointers[0].position);
        dragging_ = free && rotateVehicleByDrag && pointsAt(game(), pointers[0].position, model);
        // True only for a press that is on neither the interface nor the model.
        if (const auto camera = scene().find<MenuCamera>())
            camera->MouseOverRectTransform(free && !dragging_);
    }
    // Has to come before the drag below, which reads pointers[0] and relies on dragging_ being
    // false when there is none.
    if (pointers.empty()) {
        dragging_ = false;
        if (const auto camera = scene().find<MenuCamera>()) camera->MouseOverRectTransform(true);
    }
    if (dragging_) {
        model.rotate({0, -pointers[0].delta.x, 0});
        // A pointer in the left half of the view gives 1 and one in the right half -1, which the
        // automatic turning then follows.
        rotateDir_ = pointers[0].position.x < Camera::main(game())->pixelRect().center().x ? 1 : -1;
    } else if (autoRotateVehicles) {
        // Scaled by the frame time: 5 degrees a second over a frame of 0.02 s turns the model 0.1
        // degrees.
        model.rotate({0, rotateSpeed * rotateDir_ * dt(), 0});
    }
}

void MenuManager::LerpStats() {
    const auto ease = [&](const Ref<Image>& bar, float value) {
        // Covers a share of the remaining gap in each frame, so the bar slows as it nears its
        // value. At 0.02 s the share is 0.06: a bar at 0 heading for 0.5 moves to 0.03.
        if (bar) bar->fillAmount = lerp(bar->fillAmount, value, 3 * dt());
    };
    ease(speedBar, vehicle().speed);
    ease(accelerationBar, vehicle().acceleration);
    ease(handlingBar, vehicle().handling);
    ease(brakingBar, vehicle().braking);
}

}  // namespace vesk::NOVK
