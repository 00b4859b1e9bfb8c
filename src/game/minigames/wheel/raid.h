#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vesk {

class GameManagerGM5;

/// One building of the raided village: the looks it is drawn from, and its ruin.
struct RandomBuilding {
    Ref<Node> Eplosion;
    Ref<Image> SlotImg;
    Asset<Sprite> Destroys;
    std::vector<Asset<Sprite>> Buildings;

    RECORD(RandomBuilding, FIELDS(Eplosion, SlotImg, Destroys, Buildings))
};

/// The way into a raid: a cry, then the clouds part over the village.
class Attack final : public Component {
public:
    Ref<Node> Village;
    Ref<Animator> CloudTransition;

    void PlayEntry();
    void TransitionCloud();

    COMPONENT(Attack, FIELDS(Village, CloudTransition), OPERATIONS(PlayEntry, TransitionCloud))

private:
    void onEnable() override;
};

/// A guest village with a building for the player to strike. Half of them stand behind a shield, which
/// pays less than a ruin.
class RandomVillage final : public Component {
public:
    Ref<Label> NameVillage, TotalCoin, MultiplyBet;
    std::vector<RandomBuilding> RBuildings;
    Ref<Animator> Swords, AnimMultiple, TotalScore;
    std::vector<Ref<Image>> AllTargets;  ///< over each building, with its button
    Ref<Node> Multiply, Sword, BlockShield, FinalScore, Conffeti;
    bool Block = false;
    int CoinIfBlock = 2500, CoinIfNoBlock = 10000;
    bool Multiple = false;  ///< the win is multiplied; no raid sets it yet
    int idBuilding = 0;
    float totalwincoin = 0;

    void LaunchRandom();
    void LaunchFight(int id);
    void PlaySoundFight();
    void ResultFight();
    void FinishBlock();
    void LauncheResult();

    COMPONENT(RandomVillage,
              FIELDS(NameVillage, TotalCoin, MultiplyBet, RBuildings, Swords, AnimMultiple, TotalScore,
                     AllTargets, Multiply, Sword, BlockShield, FinalScore, Conffeti, Block, CoinIfBlock,
                     CoinIfNoBlock, Multiple, idBuilding, totalwincoin),
              OPERATIONS(LaunchRandom, LaunchFight, PlaySoundFight, ResultFight, FinishBlock, LauncheResult))

private:
    void onEnable() override;
    void finish();
    Sequence countWin();
    GameManagerGM5& gameManager() const;
};

}  // namespace vesk
