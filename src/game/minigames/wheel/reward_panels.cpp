/*
 * Drives the panels that hand over a chest, spins or shields. A chest keeps the game busy from the
 * moment it is enabled until it is put away, and moves on by two flags, `openning` and `collect`,
 * which are raised from outside through its operations. Spins are worked out when their panel is
 * enabled and granted when it is collected. All three panels find the game manager in the scene
 * and throw if there is none.
 */
#include "game/minigames/wheel/reward_panels.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "game/minigames/wheel/spin_game.h"
#include "game/minigames/wheel/wheel.h"

namespace vesk {
namespace {

constexpr int chestOpening = 1, chestOpened = 2, chestEnters = 3, spinsEnter = 5, collected = 6,
              shieldEnters = 15;

GameManagerGM5& spinGame(const Scene& scene) {
    const Ref<GameManagerGM5> found = scene.find<GameManagerGM5>();
    if (!found) throw std::runtime_error("the panel stands in no spin game");
    return *found;
}

}  // namespace

GameManagerGM5& Chest::gameManager() const { return spinGame(scene()); }

void Chest::onEnable() {
    gameManager().CurrentCollect = true;
    openning = collect = false;
    ApplyChest();
}

void Chest::ApplyChest() {
    // The number is read again at each showing, so `ChestIDBuy` has to be set before the panel is
    // enabled. A number without a sprite leaves the image as it was.
    idChest = gameManager().ChestIDBuy;
    if (ImgChest && idChest >= 0 && idChest < static_cast<int>(ChestClosed.size()))
        ImgChest->sprite = ChestClosed[idChest];
}

bool Chest::pointerHeld() const { return !game().shared<Input>().pointers().empty(); }

void Chest::onUpdate() {
    // A flag counts only while a pointer is down and is dropped once used, so a long hold opens
    // the chest once. The `else` keeps opening and putting away in separate frames. Any held
    // pointer will do, wherever it is, including one still down from the opening.
    if (openning && pointerHeld()) {
        OpenChest();
        openning = false;
    } else if (collect && pointerHeld()) {
        collect = false;
        node().setActive(false);
        gameManager().CurrentCollect = false;
    }
}

void Chest::OpenChest() {
    if (animChest) animChest->setTrigger("open");
}

void Chest::ChestOpenChangeImg() {
    if (ImgChest && idChest >= 0 && idChest < static_cast<int>(ChestOpen.size()))
        ImgChest->sprite = ChestOpen[idChest];
    GameManagerGM5& manager = gameManager();
    manager.sounds().PlaySound(chestOpened);
    // Both fields must be set before `Addcoins`: without `CoinsBuyOrWin` it would pay the raid's
    // win instead of these coins.
    manager.CoinsBuying = static_cast<float>(coins);
    manager.CoinsBuyOrWin = true;
    manager.Addcoins();
    manager.CurrentCollect = true;  // until the chest is put away
    manager.UI->FloatingText(1, coins);
}

void Chest::PlayEntry() { gameManager().sounds().PlaySound(chestEnters); }
void Chest::PlayOpenning() { gameManager().sounds().PlaySound(chestOpening); }

GameManagerGM5& Spins::gameManager() const { return spinGame(scene()); }

void Spins::CalculateAmountSpins() {
    const GameManagerGM5& manager = gameManager();
    // An offer brings its own amount; otherwise the manager's fixed 10 is shown. The label pads to
    // two digits, so 5 reads x05 and 10 reads x10.
    SpinsWin =
        manager.OfferSpins ? manager.AmountSpinsOffer : static_cast<float>(manager.CalculateSpinsWin());
    if (manager.UI) manager.UI->setText(2, fmt::format("x{:02}", static_cast<int>(SpinsWin)));
}

// The offer is paid here, so that a spins sector gives what its panel shows.
void Spins::SendForCalculate() {
    GameManagerGM5& manager = gameManager();
    if (manager.OfferSpins && manager.UI && manager.UI->WM)
        manager.UI->WM->addAttempts(static_cast<int>(SpinsWin));
    // Clearing `OfferSpins` keeps a second call from granting the same spins again, and clearing
    // the other two lets the wheel be spun.
    manager.OfferSpins = manager.CurrentCollect = manager.CurrentSpinning = false;
    node().setActive(false);
}

void Spins::PlayEntry() { gameManager().sounds().PlaySound(spinsEnter); }
void Spins::PlayCollect() { gameManager().sounds().PlaySound(collected); }

GameManagerGM5& Shield::gameManager() const { return spinGame(scene()); }

void Shield::PlayEntry() { gameManager().sounds().PlaySound(shieldEnters); }
void Shield::PlayCollect() { gameManager().sounds().PlaySound(collected); }

}  // namespace vesk
