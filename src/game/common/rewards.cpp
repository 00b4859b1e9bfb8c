/*
 * Carries rewards to the player through one stored text, the reward notice. Paying or announcing
 * writes it, the end screen's bonus line reads it back, and clearing resets it to "0". Requests
 * for advertisements go by message to a tagged node, if the scene has one.
 */
#include "game/common/rewards.h"

#include "engine/ui/label.h"

namespace vesk {
namespace {

constexpr auto noNotice = "0";

}  // namespace

void announceReward(Game& game, std::string text) {
    // Stored before the canvas is made, so that the new text is there for it.
    game.prefs.setString(pref::rewardNotice, std::move(text));
    game.scene.instantiate("CanvasUpdateREC");
}

void payReward(Game& game, Currency currency, int amount) {
    pay(game.prefs, currency, amount);
    announceReward(game, fmt::format("+{}{}", amount, currency == Currency::Money ? "$" : " RP"));
}

void rewardUser(Game& game) {
    if (game.random.chance(0.5f))
        payReward(game, Currency::Money, game.random.range(200, 500));
    else
        payReward(game, Currency::RP, game.random.range(50, 100));
}

void clearRewardNotice(Game& game) { game.prefs.setString(pref::rewardNotice, noNotice); }

void showBonusLine(Game& game) {
    const Ref<Node> line = game.scene.findNamed("TextPlusBONUSint");
    if (!line) return;
    Label& label = *line->get<Label>();
    label.setText(game.prefs.getString(pref::rewardNotice));
    // Tested after the text is set: "+250$" shows the line, "0" hides it.
    label.setEnabled(label.text != noNotice);
}

// Any stored value but 1 leaves them on.
bool interstitialsWanted(const Game& game) { return game.prefs.getInt(pref::noInterstitials) != 1; }

void requestInterstitial(Game& game, bool withBonus) {
    const Ref<Node> ads = game.scene.findTagged("MobieAdsScripts");
    if (ads && interstitialsWanted(game)) ads->send("ShowInterstialAds", withBonus ? "true" : "false");
}

}  // namespace vesk
