#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace vesk {

class GameManagerGM5;

/// A chest that the player holds to open and holds again to put away. Its coins are paid as it opens.
class Chest final : public Component {
public:
    std::vector<Asset<Sprite>> ChestClosed, ChestOpen;  ///< by chest number
    Ref<Image> ImgChest;
    Ref<Animator> animChest;
    bool openning = false, collect = false;
    int idChest = 0;
    int coins = 800;  ///< what it holds

    void ApplyChest();
    void OpenChest();
    void ChestOpenChangeImg();
    void ReadyForOpenning() { openning = true; }
    void ReadyForCollect() { collect = true; }
    void PlayEntry();
    void PlayOpenning();

    COMPONENT(Chest, FIELDS(ChestClosed, ChestOpen, ImgChest, animChest, openning, collect, idChest, coins),
              OPERATIONS(ApplyChest, OpenChest, ChestOpenChangeImg, ReadyForOpenning, ReadyForCollect,
                         PlayEntry, PlayOpenning))

private:
    void onEnable() override;
    void onUpdate() override;
    bool pointerHeld() const;
    GameManagerGM5& gameManager() const;
};

/// The spins that the wheel offered, granted when the player collects them.
class Spins final : public Component {
public:
    float SpinsWin = 0;

    void CalculateAmountSpins();
    void SendForCalculate();
    void PlayEntry();
    void PlayCollect();

    COMPONENT(Spins, FIELDS(SpinsWin),
              OPERATIONS(CalculateAmountSpins, SendForCalculate, PlayEntry, PlayCollect))

private:
    void onEnable() override { CalculateAmountSpins(); }
    GameManagerGM5& gameManager() const;
};

/// The shields that the wheel gives. They guard nothing yet, so collecting them only closes the panel.
class Shield final : public Component {
public:
    void CalculateAmountWin() {}
    void SendForCalculate() { node().setActive(false); }
    void PlayEntry();
    void PlayCollect();

    COMPONENT(Shield, OPERATIONS(CalculateAmountWin, SendForCalculate, PlayEntry, PlayCollect))

private:
    GameManagerGM5& gameManager() const;
};

}  // namespace vesk
