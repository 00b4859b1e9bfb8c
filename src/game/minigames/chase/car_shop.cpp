/*
 * Runs the shop as a carousel around one live copy of the chosen car. Enabling it loads the money
 * and the choice from the preferences, measures the best figures on offer, and shows the car
 * through ChangeItem, which replaces the copy and its labels. SelectItem then either buys the car
 * or starts the chase with it. Keys go through the same buttons as clicks, and purchases are
 * written to the preferences at once.
 */
#include "game/minigames/chase/car_shop.h"

#include "engine/input/input.h"
#include "engine/render/flat_renderers.h"
#include "game/minigames/chase/chase_car.h"
#include "game/minigames/chase/chase_manager.h"

namespace vesk::Roadhunt {
namespace {

constexpr float statsAside = 4.7f;  // m to the right of the car, as the camera sees it

// Calls the button's own handler, so a button that is missing or not interactable ignores the keys
// too.
void press(const Ref<Button>& button) {
    if (button && button->interactable) button->onClick(button->node());
}

}  // namespace

void RDHShop::onEnable() {
    if (shopCamera) shopCamera->setActive(true);
    moneyLeft = prefs().getInt(moneyPlayerprefs, moneyLeft);
    showMoney();
    // Zero means not measured yet. This must come before ChangeItem, which divides by the maxima
    // to fill the bars.
    if (speedMax == 0) findMaxima();
    currentItem = prefs().getInt(currentPlayerprefs, currentItem);
    ChangeItem(0);
}

void RDHShop::onDisable() {
    if (shopCamera) shopCamera->setActive(false);
    dropCopy();
}

/// Each car is made once, out of sight, to read its figures.
void RDHShop::findMaxima() {
    Node& holder = scene().create("ShopFigures");
    holder.setActive(false);
    for (const Types::ShopItem& item : items) {
        const RDHCar& car = *scene().instantiate(*item.itemIcon, {.parent = holder}).get<RDHCar>();
        speedMax = std::max(speedMax, car.speed);
        rotateSpeedMax = std::max(rotateSpeedMax, car.rotateSpeed);
        healthMax = std::max(healthMax, car.health);
        damageMax = std::max(damageMax, car.damage);
    }
    holder.destroy();
}

void RDHShop::dropCopy() {
    if (!currentIcon) return;
    // Kept so that the next copy takes up the turn where this one left off.
    itemRotation = currentIcon->eulerAngles().y;
    currentIcon->destroy();
    currentIcon = {};
}

void RDHShop::showMoney() {
    if (moneyText) moneyText->setText(fmt::format("{}{}", moneyLeft, moneySign));
}

void RDHShop::ChangeItem(int step) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    // Wraps both ways: with 5 cars, a step of -1 from 0 gives (-1 + 5) % 5 = 4. It also brings a
    // stored index that is too high back into range, as 7 becomes 2.
    currentItem = ((currentItem + step) % count + count) % count;
    Types::ShopItem& item = items[static_cast<std::size_t>(currentItem)];

    dropCopy();
    Node& copy = scene().instantiate(
        *item.itemIcon, {.position = itemIconPosition, .rotation = fromEuler({0, itemRotation, 0})});
    currentIcon = copy;
    RDHCar& car = *copy.get<RDHCar>();
    car.setEnabled(false);  // on show, not on the road
    if (car.healthBar) car.healthBar->setActive(false);
    playAnimation(copy, "Show");
    showStats(copy, car);
    holdStatsStill(copy);

    // The saved state is filed under the copy's name and overrides the one set in the item, which
    // serves as the default.
    item.lockState = prefs().getInt(copy.name(), item.lockState);
    if (item.lockState == 1) {
        if (priceText) priceText->setText("GO!");
        // Only an unlocked car is remembered as the current one; browsing past a locked car leaves
        // the saved choice alone.
        prefs().setInt(currentPlayerprefs, currentItem);
    } else {
        darken(copy);
        if (priceText) priceText->setText(fmt::format("{}{}", item.price, moneySign));
    }
}

void RDHShop::showStats(Node& copy, const RDHCar& car) const {
    const Ref<Node> stats = copy.find("Base/Stats");
    if (!stats) return;
    stats->setActive(true);
    const std::pair<const char*, std::pair<float, float>> figures[] = {
        {"Speed", {car.speed, speedMax}},
        {"RotateSpeed", {car.rotateSpeed, rotateSpeedMax}},
        {"Health", {car.health, healthMax}},
        {"Damage", {car.damage, damageMax}},
    };
    for (const auto& [name, figure] : figures) {
        const auto [value, most] = figure;
        // A speed of 10 against a best of 20 fills half the bar.
        if (const Ref<Node> bar = stats->find(fmt::format("{}/Full", name))) showFill(*bar, value / most);
        if (const Ref<Node> text = stats->find(fmt::format("{}/Text", name)))
            text->get<TextMesh>()->text = fmt::format("{:g}", value);
    }
}

// The figures stand beside the turning car, facing the camera.
void RDHShop::holdStatsStill(Node& copy) const {
    const Ref<Node> stats = copy.find("Base/Stats");
    if (!stats || !shopCamera) return;
    const Node& camera = *shopCamera;
    // Set in world space and repeated after each spin, because the figures hang under the turning
    // car and would swing round with it.
    stats->setPose(itemIconPosition + camera.right() * statsAside + Vec3(0, 0.6f, 0), camera.rotation());
}

/// A locked car shows as a dark shape.
void RDHShop::darken(Node& copy) const {
    const Ref<Node> chassis = copy.find("Base/Chasis");
    if (!chassis) return;
    for (const Ref<MeshRenderer>& look : chassis->getAllInChildren<MeshRenderer>())
        for (std::size_t slot = 0; slot < look->materials.size(); ++slot) {
            // Emission goes black as well, or glowing parts would still show.
            look->material(slot)->color = Color(0, 0, 0, 1);
            look->material(slot)->emission = Color(0, 0, 0, 1);
        }
}

// A locked car takes two presses: the first buys it, the second drives it. With too little money
// nothing happens.
void RDHShop::SelectItem() {
    if (items.empty() || !currentIcon) return;
    Types::ShopItem& item = items[static_cast<std::size_t>(currentItem)];
    if (item.lockState == 1) {
        gameController->playerObject = item.itemIcon;
        gameController->StartGame();
        node().setActive(false);
    } else if (moneyLeft >= item.price) {
        item.lockState = 1;
        // Saved before ChangeItem below, which reads the lock state back from the preferences.
        prefs().setInt(currentIcon->name(), 1);
        moneyLeft -= item.price;
        prefs().setInt(moneyPlayerprefs, moneyLeft);
        showMoney();
        if (unlockEffect) scene().instantiate(*unlockEffect, {.position = currentIcon->position()});
        // Builds a fresh copy of the same car, without the darkening and with the label of an
        // unlocked one.
        ChangeItem(0);
    }
}

void RDHShop::onUpdate() {
    if (currentIcon) {
        currentIcon->rotate({0, itemSpinSpeed * dt(), 0});
        holdStatsStill(*currentIcon);
    }
    const Input& input = game().shared<Input>();
    const float push = input.rawAxis(changeItemButton);
    const bool select = input.held(selectItemButton);
    // After a press, nothing more is taken until both the axis and the select button are let go,
    // so holding a key moves on by one car only.
    if (buttonPressed) {
        buttonPressed = push != 0 || select;
        return;
    }
    if (push > 0)
        press(buttonNextItem);
    else if (push < 0)
        press(buttonPrevItem);
    else if (select)
        press(buttonSelectItem);
    buttonPressed = push != 0 || select;
}

}  // namespace vesk::Roadhunt
