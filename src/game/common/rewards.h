#pragma once

#include "engine/scene/game.h"
#include "game/common/balance.h"

namespace vesk {

/// Shows the reward notice with that text. It pays nothing.
void announceReward(Game& game, std::string text);
/// Pays, and announces it as "+250$" or "+60 RP".
void payReward(Game& game, Currency currency, int amount);
/// The coin-flip bonus: 200 to 499 money or 50 to 99 RP.
void rewardUser(Game& game);
/// Leaves nothing to announce, so that an end screen repeats no old notice.
void clearRewardNotice(Game& game);
/// Copies the notice to the end screen's bonus line, where there is one.
void showBonusLine(Game& game);

bool interstitialsWanted(const Game& game);
/// Asks for an advertisement, unless they are switched off. `withBonus`: watching it earns the coin flip.
void requestInterstitial(Game& game, bool withBonus = false);

}  // namespace vesk
