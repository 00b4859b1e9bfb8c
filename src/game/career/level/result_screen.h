#pragma once

#include "engine/ui/label.h"

namespace vesk {

/// Pays the level's reward, which halves with each replay, and counts the balances up to it.
class finishMoneyRP final : public Component {
public:
    Ref<Label> labelMoney, labelRP;  ///< what is paid now
    Ref<Label> TotalMoney, TotalRP;  ///< the balances
    int plusTotalMoney = 0, plusTotalRP = 0;
    int score = 0, scoreRP = 0;  ///< the balances as shown
    float duration = 0.5f;       ///< seconds, of each count

    COMPONENT(finishMoneyRP, FIELDS(labelMoney, labelRP, TotalMoney, TotalRP, plusTotalMoney, plusTotalRP,
                                    score, scoreRP, duration))

private:
    void onStart() override;
    void decideReward(int finishes);
    Sequence CountTo(int money, int rp);
    Sequence count(int* shown, int target);
    void showTotals();
};

/// One picture of the stars earned. "StarF1" to "StarF3" are the stars, "Star1" to "Star3" the verdicts.
class CheckStarCheckpoint final : public Component {
public:
    COMPONENT(CheckStarCheckpoint)

private:
    void onStart() override;
};

/// Dims the Next button where no higher level is open.
class buttonAlfaNext final : public Component {
public:
    void setAlphaParent();
    void LateStart(float waitTime);  ///< dims again once the screen's own animations have set their colours

    COMPONENT(buttonAlfaNext, OPERATIONS(setAlphaParent, LateStart))

private:
    void onStart() override;
};

/// The reward notice: it shows what was just paid, and brings the balances on screen up to date.
class TextUpdate final : public Component {
public:
    Ref<Label> text;

    COMPONENT(TextUpdate, FIELDS(text))

private:
    void onEnable() override { start(announce()); }
    Sequence announce();
    void restartCounters();
};

}  // namespace vesk
