#pragma once

#include "engine/ui/label.h"

namespace vesk {

/// Runs a label from the number that it shows to another, in half a second.
Sequence countUp(Ref<Label> label, int to);

/// Shows the two balances as they are when its screen opens.
class rpmoneyStart : public Component {
public:
    Ref<Label> LabelTotalMoney, LabelTotalRP;

    void showBalances();

    COMPONENT(rpmoneyStart, FIELDS(LabelTotalMoney, LabelTotalRP))

protected:
    void onStart() override { showBalances(); }
};

/// Shows the two balances, and counts them up when told that they have changed.
class MoneyAnimShop final : public rpmoneyStart {
public:
    Sequence UpdateRPmoney();

    DERIVED_COMPONENT(MoneyAnimShop, rpmoneyStart, OPERATIONS(UpdateRPmoney))
};

/// Starts the balances' count when a reward has been shown, and then clears its canvas away.
class DisableRewards final : public Component {
public:
    Ref<Node> canvas;

    COMPONENT(DisableRewards, FIELDS(canvas))

private:
    void onDisable() override;
};

}  // namespace vesk
