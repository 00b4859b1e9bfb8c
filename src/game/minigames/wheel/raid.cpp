/*
 * Runs a raid, from the clouds over the village to the paid win. `Attack` marks the game as
 * collecting, then shows the village; `RandomVillage` resets itself whenever it is enabled and
 * settles there whether a shield blocks the blow. `LaunchFight` must come before `ResultFight`,
 * which reads the building it stored. Both outcomes end in `finish`, which pays through the game
 * manager, and `LauncheResult` then only counts the label up to a win that is already stored.
 */
#include "game/minigames/wheel/raid.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/minigames/wheel/spin_game.h"

namespace vesk {
namespace {

constexpr int raidEnters = 4, fightSound = 14, buildingExplodes = 18;

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void Attack::onEnable() {
    // This keeps the game busy, and so the spin button locked, until `Addcoins` clears the flag at
    // the end of the raid.
    if (const Ref<GameManagerGM5> manager = scene().find<GameManagerGM5>()) manager->CurrentCollect = true;
    show(Village, false);
}

void Attack::PlayEntry() { scene().find<GameManagerGM5>()->sounds().PlaySound(raidEnters); }

void Attack::TransitionCloud() {
    scene().find<GameManagerGM5>()->sounds().PlayMusicBattle();
    show(Village, true);
    if (CloudTransition) CloudTransition->setTrigger("transition");
}

GameManagerGM5& RandomVillage::gameManager() const {
    const Ref<GameManagerGM5> found = scene().find<GameManagerGM5>();
    if (!found) throw std::runtime_error("the village stands in no spin game");
    return *found;
}

// Undoes all that an earlier raid left behind: hidden targets, dead buttons, explosions, the final
// score and the last win.
void RandomVillage::onEnable() {
    totalwincoin = 0;
    gameManager().WinCoinsAfterAttack = 0;
    show(FinalScore, false);
    show(Conffeti, false);
    show(Sword, true);
    show(BlockShield, false);
    if (TotalCoin) TotalCoin->setText("0");
    show(Multiply, false);
    Multiple = false;
    if (MultiplyBet) MultiplyBet->setEnabled(false);
    // The shield is settled before the player picks, so the choice of building has no effect on
    // the outcome.
    Block = random().range(0, 10) < 5;
    for (const Ref<Image>& target : AllTargets) {
        target->node().setActive(true);
        if (const Ref<Button> button = target->node().get<Button>()) button->interactable = true;
    }
    for (const RandomBuilding& building : RBuildings) show(building.Eplosion, false);
    if (NameVillage)
        NameVillage->setText("Village of\n<color=#FFF4B1>GUEST" + std::to_string(random().range(0, 999)) +
                             "</color>");
    // Fresh looks also replace the ruin sprite that `ResultFight` may have put in a slot.
    LaunchRandom();
}

void RandomVillage::LaunchRandom() {
    for (RandomBuilding& building : RBuildings)
        if (building.SlotImg && !building.Buildings.empty())
            building.SlotImg->sprite = random().pick(building.Buildings);
}

// The swords and the shield appear over the building that was picked.
void RandomVillage::LaunchFight(int id) {
    // An id with no target changes nothing, so `idBuilding` keeps its last valid value.
    if (id < 0 || id >= static_cast<int>(AllTargets.size())) return;
    idBuilding = id;
    const Vec3 over = AllTargets[id]->node().localPosition();
    for (const Ref<Node>& mark : {Sword, BlockShield})
        if (mark) mark->setLocalPosition(over);
    if (Swords) Swords->setTrigger("Fight");
    // Only the picked target stays visible, and its button goes dead along with the others, so no
    // second pick can come from them during the fight.
    for (int i = 0; i < static_cast<int>(AllTargets.size()); ++i) {
        if (i != id) AllTargets[i]->node().setActive(false);
        if (const Ref<Button> button = AllTargets[i]->node().get<Button>()) button->interactable = false;
    }
}

void RandomVillage::PlaySoundFight() { gameManager().sounds().PlaySound(fightSound); }

void RandomVillage::ResultFight() {
    AllTargets.at(idBuilding)->node().setActive(false);
    if (Block) {
        show(Sword, false);
        show(BlockShield, true);
        FinishBlock();
        return;
    }
    // There may be more targets than buildings; a target without a building still gets the sound
    // and the win.
    if (idBuilding < static_cast<int>(RBuildings.size())) {
        RandomBuilding& building = RBuildings[idBuilding];
        if (building.SlotImg) building.SlotImg->sprite = building.Destroys;
        show(building.Eplosion, true);
    }
    gameManager().sounds().PlaySound(buildingExplodes);
    // The ruin gets three seconds before the score covers it, a blocked blow only one.
    after(3, [this] { finish(); });
}

void RandomVillage::FinishBlock() {
    after(1, [this] { finish(); });
}

// The win is stored at once and once only: `Addcoins` pays it and sets it back to 0.
void RandomVillage::finish() {
    show(FinalScore, true);
    show(Conffeti, true);
    show(Sword, false);
    GameManagerGM5& manager = gameManager();
    manager.sounds().EndMusicBattle();
    // This copy outlives the payment, because `Addcoins` empties `WinCoinsAfterAttack` while
    // `countWin` still needs the amount. Started before this point, the count would show 0.
    totalwincoin = static_cast<float>(Block ? CoinIfBlock : CoinIfNoBlock);
    manager.WinCoinsAfterAttack = totalwincoin;
    manager.Addcoins();
}

void RandomVillage::LauncheResult() { start(countWin()); }

Sequence RandomVillage::countWin() {
    constexpr float duration = 0.5f;
    const int total = static_cast<int>(totalwincoin);
    for (float elapsed = 0; elapsed < duration; elapsed += dt()) {
        // The factor 2 makes the share reach 1 at half a second: 0.25 s into a win of 10000 the
        // label reads 5000. The line after the loop sets the exact total, as the last frame may
        // fall short of it.
        if (TotalCoin)
            TotalCoin->setText(withThousands(
                static_cast<int>(std::floor(totalwincoin * std::clamp(2 * elapsed, 0.f, 1.f)))));
        co_await endOfFrame();
    }
    if (TotalCoin) TotalCoin->setText(withThousands(total));
    if (Multiple && AnimMultiple) AnimMultiple->setTrigger("launch");
}

}  // namespace vesk
