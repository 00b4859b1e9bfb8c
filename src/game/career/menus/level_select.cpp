/*
 * Builds the level selection from node names and preferences. A button reads its level number from
 * its own name, and the stars and the difficulty badge read it from their parent's. LevelEnter
 * decides what is open and marks the newest level, and the stars wait for that decision. The
 * menu's play button looks up the newest level by itself.
 */
#include "game/career/menus/level_select.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "game/career/widgets/screen_swipe.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

// A name that is not a number gives 0.
int numberOf(const Node& node) { return parseNumber<int>(node.name()).value_or(0); }

bool isOpen(const Preferences& prefs, int level) { return prefs.getInt(pref::levelOpen(level)) > 0; }

}  // namespace

void LevelEnter::onCreate() {
    // The finale's button keeps the label it was built with.
    if (numberOf(node()) != finaleLevel) node().getInChildren<Label>()->setText(node().name());
}

void LevelEnter::onStart() {
    levelName = node().name();
    // Must come before the check below, or a fresh save would show level 1 as locked.
    prefs().setInt(pref::levelOpen(1), 1);
    const int level = numberOf(node());
    can = node().get<Button>()->interactable = isOpen(prefs(), level);
    // Open while the next one is not: with levels 1 to 7 open, this is button 7.
    const bool newest = can && !isOpen(prefs(), level + 1);
    node().getInChildren<Label>()->color = newest ? ColorCompleted : can ? ColorReadyToStart : ColorDisabled;
    if (can) zamok->setActive(false);
    if (newest) markAsNewest();
}

void LevelEnter::markAsNewest() {
    ramka->setParent(node(), false);
    ramka->setLocalPosition(frameOffset);
    ramka->setActive(true);
    for (const Ref<Node>& frame : scene().findAllTagged("Finish"))
        if (frame != ramka) frame->destroy();
    if (const auto pulse = node().componentNamed("LerpColor")) pulse->setEnabled(true);
    node().get<Button>()->first = true;
    // Pages are named from 1 but screens count from 0, so page "3" is screen 2.
    start(SwipeTO(numberOf(*node().parent()) - 1));
}

Sequence LevelEnter::SwipeTO(int page) {
    co_await seconds(0.5f);
    scene().find<ScreenSwipe>()->GoToScreen(page);
}

void LevelEnter::OnPress() {
    // A locked level plays the source on its own button instead.
    const Ref<Node> sounding = can ? soundBman : Ref<Node>(node());
    if (const auto source = sounding ? sounding->get<AudioSource>() : nullptr) source->play();
    if (can) changeScene(game(), "level" + levelName, node());
}

void ToggleLevStar::onStart() {
    const int stars = prefs().getInt(pref::levelStars(numberOf(*node().parent())));
    // With two stars, StarFon1 and StarFon2 are on and StarFon3 is off.
    for (const int rank : {1, 2, 3})
        if (node().name() == fmt::format("StarFon{}", rank)) node().get<Toggle>()->isOn = stars >= rank;
    start(LateStart(0.1f));
}

Sequence ToggleLevStar::LateStart(float waitTime) {
    // Gives LevelEnter::onStart time to set the button's interactable flag, whichever starts
    // first.
    co_await seconds(waitTime);
    if (!node().parent()->get<Button>()->interactable) node().destroy();
}

void LevHard::onStart() {
    const std::string stored = prefs().getString(pref::levelDifficulty(numberOf(*node().parent())));
    Label& label = *node().get<Label>();
    if (stored == "Easy" || stored == "EASY")
        label.term = "Easy";
    else if (stored == "Hard" || stored == "HARD")
        label.term = "Hard";
    else
        node().setActive(false);
}

void levelPlay::onStart() {
    // Searches downwards for the highest open level, past any gaps, and settles for 1 if none is
    // stored.
    int newest = finaleLevel;
    while (newest > 1 && !isOpen(prefs(), newest)) --newest;
    levelName->setText(std::to_string(newest));
    levelImage->sprite = resources().get<Sprite>("l1");
}

void levelPlay::OnPlayPress() {
    // The parent is hidden only if the scene change was accepted.
    if (changeScene(game(), "level" + levelName->text)) node().parent()->setActive(false);
}

void LevelName::onEnable() { node().get<Label>()->setText(std::to_string(levelNumber(scene().name()))); }

}  // namespace vesk
