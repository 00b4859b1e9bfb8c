#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/minigames/chase/roadhunt.h"

namespace vesk::Roadhunt {

class RDHCar;
class RDHGameController;

namespace Types {
/// A car on offer.
struct ShopItem {
    Asset<Template> itemIcon;  ///< a car of the chase
    int lockState = 0;         ///< 1 unlocked
    int price = 1000;
    RECORD(ShopItem, FIELDS(itemIcon, lockState, price))
};
}  // namespace Types

/// The chase's car shop: the mode's own money unlocks cars, and the car shown, once unlocked, is the one to
/// drive. Arrows or the horizontal axis go through the cars, and Submit takes one.
class RDHShop final : public Component {
public:
    Ref<RDHGameController> gameController;
    int moneyLeft = 0;
    Ref<Label> moneyText, priceText;
    std::string moneySign = "$";
    std::string moneyPlayerprefs = "Money";
    int currentItem = 0;
    std::string currentPlayerprefs = "CurrentCar";
    std::vector<Types::ShopItem> items;
    Ref<Node> currentIcon;  ///< the car on show
    Asset<Template> unlockEffect;
    Ref<Button> buttonNextItem, buttonPrevItem, buttonSelectItem;
    std::string changeItemButton = "Horizontal", selectItemButton = "Submit";
    bool buttonPressed = false;
    Ref<Node> shopCamera;
    Vec3 itemIconPosition{0};
    float itemSpinSpeed = 100;  ///< degrees a second
    float itemRotation = 0;
    float speedMax = 0, rotateSpeedMax = 0, healthMax = 0, damageMax = 0;

    void ChangeItem(int step);
    void SelectItem();

    COMPONENT(RDHShop,
              FIELDS(gameController, moneyLeft, moneyText, priceText, moneySign, moneyPlayerprefs,
                     currentItem, currentPlayerprefs, items, currentIcon, unlockEffect, buttonNextItem,
                     buttonPrevItem, buttonSelectItem, changeItemButton, selectItemButton, buttonPressed,
                     shopCamera, itemIconPosition, itemSpinSpeed, itemRotation, speedMax, rotateSpeedMax,
                     healthMax, damageMax),
              OPERATIONS(ChangeItem, SelectItem))

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void findMaxima();
    void showStats(Node& copy, const RDHCar& car) const;
    void holdStatsStill(Node& copy) const;
    void darken(Node& copy) const;
    void dropCopy();
    void showMoney();
};

}  // namespace vesk::Roadhunt
