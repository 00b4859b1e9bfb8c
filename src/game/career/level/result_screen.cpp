/*
 * Settles what a finished level pays and shows it on the result screen. The reward is worked out
 * from the level's design and from how often its scene has been finished, a count kept in the
 * preferences under the scene's name. It is paid at once, and the labels then count up from the
 * old balances to the new. The stars and the Next button read their state once at the start, and
 * the reward notice sets the counters going again after a payment.
 */
#include "game/career/level/result_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/reveal.h"
#include "game/career/garage/money_counters.h"
#include "game/career/level/level_manager.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

// A reward of $1000 pays 1000, 500, 250 and 125, and nothing from the fifth finish on.
constexpr int paidFinishes = 4;

}  // namespace

void finishMoneyRP::onStart() {
    // Both balances are read before anything is paid, so that the count has the old values to
    // start from.
    score = balance(prefs(), Currency::Money);
    scoreRP = balance(prefs(), Currency::RP);
    showTotals();

    // A negative stored count is taken as 0, and the upper bound keeps the + 1 from overflowing.
    const int finishes = std::clamp(prefs().getInt(scene().name()), 0, INT_MAX - 1) + 1;
    prefs().setInt(scene().name(), finishes);
    decideReward(finishes);
    pay(prefs(), Currency::Money, plusTotalMoney);
    pay(prefs(), Currency::RP, plusTotalRP);
    start(CountTo(balance(prefs(), Currency::Money), balance(prefs(), Currency::RP)));
}

void finishMoneyRP::decideReward(int finishes) {
    const GameManager& level = *GameManager::of(scene());
    const bool headToHead = scenes::isHeadToHead(scene().name());
    // This changes the local copy alone: a head-to-head pays in full each time, while the stored
    // count still goes up.
    if (headToHead) finishes = 1;
    const bool spent = finishes > paidFinishes;
    // A spent reward never reaches the shift, which therefore stays between 0 and 3. The division
    // drops fractions: 250 on the fourth finish pays 31.
    plusTotalMoney = spent ? 0 : level.MoneyForLevel / (1 << (finishes - 1));
    plusTotalRP = finishes == 1 ? level.RPForLevel : 0;

    // The sign is written separately and the amounts lose their own, so a head-to-head worth -500
    // reads "- $500".
    const char sign = headToHead && plusTotalMoney < 2 ? '-' : '+';
    labelMoney->setText(spent ? "+ $ 0" : fmt::format("{} ${}", sign, std::abs(plusTotalMoney)));
    labelRP->setText(fmt::format("{} {}", sign, std::abs(plusTotalRP)));
}

Sequence finishMoneyRP::CountTo(int money, int rp) {
    Sequence countMoney = count(&score, money), countRP = count(&scoreRP, rp);
    co_await seconds(1);
    co_await countMoney;
    co_await seconds(0.1f);
    co_await countRP;
}

// The start is kept in from, because *shown is overwritten in every frame. Going from 1000 to 1500
// in 0.5 s, it shows 1250 after 0.25 s. The frames seldom end exactly on the duration, so the
// target is set outright after the loop; with a duration of 0 that is all that happens.
Sequence finishMoneyRP::count(int* shown, int target) {
    const double from = *shown;
    const Ref<AudioSource> ticking = node().get<AudioSource>();
    for (float elapsed = 0; elapsed < duration; elapsed += dt()) {
        *shown = static_cast<int>(from + (target - from) * elapsed / duration);
        showTotals();
        if (from != target && !ticking->isPlaying()) ticking->play();
        co_await nextFrame();
    }
    *shown = target;
    showTotals();
}

void finishMoneyRP::showTotals() {
    TotalMoney->setText(fmt::format("${}", score));
    TotalRP->setText(std::to_string(scoreRP));
}

void CheckStarCheckpoint::onStart() {
    const std::string& name = node().name();
    const int rank = levelNumber(name), stars = GameManager::of(scene())->stars();
    const bool verdict = !name.starts_with("StarF");
    // With two stars, StarF1, StarF2 and Star2 are revealed, StarF3 and Star3 are destroyed, and
    // Star1 is left as the scene has it. With none, Star1 is still revealed as the verdict.
    const int highest = verdict ? std::max(stars, 1) : stars;
    if (rank > highest)
        node().destroy();
    else if (!verdict || rank == highest)
        node().get<Reveal>()->setEnabled(true);
}

void buttonAlfaNext::onStart() {
    Button& button = *node().get<Button>();
    // Each open level overwrites the answer of the one before, so the highest decides: on level 5,
    // with 3 and 6 open, 3 turns the button off and 6 turns it on again. If no level is open, the
    // button keeps its setting from the scene.
    for (int level = 1; level <= 99; ++level)
        if (prefs().getInt(pref::levelOpen(level)) > 0)
            button.interactable = level > levelNumber(scene().name());
    setAlphaParent();
    LateStart(0.2f);
}

void buttonAlfaNext::LateStart(float waitTime) {
    after(waitTime, [this] { setAlphaParent(); });
}

void buttonAlfaNext::setAlphaParent() {
    const float alpha = node().get<Button>()->interactable ? 1 : 0.1f;
    // The button's own graphic is left out; the ones below it are dimmed.
    for (const auto& graphic : node().getAllInChildren<Graphic>())
        if (&graphic->node() != &node()) graphic->color.a = alpha;
}

Sequence TextUpdate::announce() {
    // The notice is read when the node is enabled, so its text must be in the preferences before
    // that.
    text->setText(prefs().getString(pref::rewardNotice));
    co_await realSeconds(1);
    showBonusLine(game());
    restartCounters();
    co_await realSeconds(2);
    restartCounters();
}

void TextUpdate::restartCounters() {
    if (const auto counters = scene().find<MoneyAnimShop>())
        counters->start(counters->UpdateRPmoney());
    else
        log().info("No Mrp object could be found");
}

}  // namespace vesk
