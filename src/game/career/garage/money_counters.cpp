/*
 * Writes the money and RP balances on their labels, either at once or as a running count. When
 * DisableRewards is disabled, it messages the node of the MoneyAnimShop in the scene. That one
 * counts up RP first and money after it, each from what its label still shows.
 */
#include "game/career/garage/money_counters.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/common/balance.h"

namespace vesk {

// A label without a number counts from 0. Going from 100 to 200 it shows 150 after 0.25 seconds;
// the loop stops short of the end, so the last line sets it exactly.
Sequence countUp(Ref<Label> label, int to) {
    constexpr float duration = 0.5f;
    const double from = parseNumber<int>(label->text).value_or(0);
    for (float elapsed = 0; elapsed < duration; elapsed += label->dt()) {
        label->setText(std::to_string(static_cast<int>(std::floor(from + (to - from) * elapsed / duration))));
        co_await endOfFrame();
    }
    label->setText(std::to_string(to));
}

void rpmoneyStart::showBalances() {
    LabelTotalMoney->setText(std::to_string(balance(prefs(), Currency::Money)));
    LabelTotalRP->setText(std::to_string(balance(prefs(), Currency::RP)));
}

Sequence MoneyAnimShop::UpdateRPmoney() {
    Sequence rp = countUp(LabelTotalRP, balance(prefs(), Currency::RP));
    co_await rp;
    Sequence money = countUp(LabelTotalMoney, balance(prefs(), Currency::Money));
    co_await money;
}

void DisableRewards::onDisable() {
    if (const auto counter = scene().find<MoneyAnimShop>()) counter->node().send("UpdateRPmoney");
    if (canvas) canvas->destroyAfter(2);
}

}  // namespace vesk
