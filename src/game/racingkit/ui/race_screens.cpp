/*
 * Switches the screens with the state of the race, and shows messages, fades and the way out of
 * the scene. Panels change only when UpdateUIPanels() is called, which reads the state from
 * RaceRules, so the state has to be set before the call. Messages and fades run as sequences over
 * many frames, and their handles keep a second one from writing to the same label or image at
 * once.
 */
#include "game/racingkit/ui/race_screens.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/ranking.h"
#include "game/racingkit/ui/screen_widgets.h"

namespace vesk::NOVK {

void RaceUI::onCreate() {
    race_ = scene().find<RaceRules>();
    // Clears whatever texts the scene was saved with, so that they don't show before their first
    // message.
    for (const auto& label :
         {racingUI.raceInfo, racingUI.countdown, racingUI.finishedText, driftUI.driftStatus,
          rewardTexts.rewardCurrency, rewardTexts.rewardVehicle, rewardTexts.rewardTrack})
        write(label, "");
    // Rows without a racer are hidden at once, not only when their table is first updated.
    for (const auto& rows : {startingGrid, racingUI.inRaceStandings, raceResults}) writeTable(rows);
}

void RaceUI::onStart() {
    // Comes before the check for rules, so a scene without them fades in too.
    if (fadeOnStart) ScreenFadeOut(fadeSpeed);
    if (!race_) return;
    const bool drift = race_->_raceType == RaceType::Drift;
    reveal(driftUI.driftPanel, drift);
    reveal(driftResultsPanel, drift);
    reveal(raceResultsPanel, !drift);
    write(driftUI.goldPoints, withThousands(roundToInt(race_->goldDriftPoints)));
    write(driftUI.silverPoints, withThousands(roundToInt(race_->silverDriftPoints)));
    write(driftUI.bronzePoints, withThousands(roundToInt(race_->bronzeDriftPoints)));
    UpdateUIPanels();
}

// The states exclude one another, so at most one of these panels is up; any state not listed hides
// them all.
void RaceUI::UpdateUIPanels() {
    if (!race_) return;
    using enum RaceState;
    const RaceState state = race_->_raceState;
    reveal(startingGridPanel, state == StartingGrid);
    reveal(racePanel, state == Racing);
    reveal(pausePanel, state == Paused);
    reveal(failRacePanel, state == KnockedOut);
    reveal(raceCompletePanel, state == Complete);
    reveal(replayPanel, state == Replay);
    for (const auto& button : {replayButton, failReplayButton}) reveal(button, race_->enableReplay);
}

void RaceUI::RefreshInRaceStandings() {
    const auto ranking = scene().find<RankManager>();
    reveal(racingUI.inRaceStandings, ranking && ranking->totalRacers >= 2);
}

// Clears the race panel but for the child that holds the finished text. Without that text every
// child goes.
void RaceUI::DisableRacePanelChildren() {
    if (!racePanel) return;
    for (Node* child : racePanel->children())
        child->setActive(racingUI.finishedText && racingUI.finishedText->node().isWithin(*child));
}

void RaceUI::SetCountDownText(const std::string& text) { write(racingUI.countdown, text); }

void RaceUI::SetFinishedText(const std::string& word) { write(racingUI.finishedText, word); }

void RaceUI::SetFailRace(const std::string& title, const std::string& reason) {
    write(failTitle, title);
    write(failReason, reason);
}

void RaceUI::SetRewardText(const std::string& currency, const std::string& vehicleUnlock,
                           const std::string& trackUnlock) {
    // An empty text leaves its label alone, so rewards can be given in separate calls without
    // wiping each other.
    if (!currency.empty()) write(rewardTexts.rewardCurrency, "You won : " + currency + " Cr");
    if (!vehicleUnlock.empty()) write(rewardTexts.rewardVehicle, "You Unlocked : " + vehicleUnlock);
    if (!trackUnlock.empty()) write(rewardTexts.rewardTrack, "You Unlocked : " + trackUnlock);
}

void RaceUI::ShowRaceInfo(const std::string& info, float time, Color color) {
    // A message that has to wait keeps only its text; its time and colour are dropped.
    if (showingInfo_)
        raceInfos_.push_back(info);
    else if (racingUI.raceInfo)
        showingInfo_ = start(showInfos(info, time, color));
}

// Takes the text by value, because the sequence outlives the call that started it.
Sequence RaceUI::showInfos(std::string first, float time, Color color) {
    Label& line = *racingUI.raceInfo;
    // The caller's time and colour hold for the first message; the waiting ones get 2 seconds and
    // the default colour.
    for (raceInfos_ = {first}; !raceInfos_.empty(); time = 2, color = {}) {
        line.setText(raceInfos_.back());
        raceInfos_.pop_back();
        line.color = color.withAlpha(1);
        co_await seconds(time);
        // Alpha falls by 2 a second, so a message fades in about half a second.
        for (; line.color.a > 0.01f; line.color.a -= 2 * dt()) co_await nextFrame();
        line.setText("");
    }
}

void RaceUI::ShowDriftRaceInfo(const std::string& info, Color color) {
    if (!driftUI.driftStatus) return;
    driftUI.driftStatus->color = color;
    write(driftUI.driftStatus, info);
    after(2, [this] { write(driftUI.driftStatus, ""); });
}

void RaceUI::ScreenFadeOut(float speed) {
    // An image that still has some alpha is already fading or dark, and a scene being left must
    // not brighten again.
    if (!screenFade || screenFade->color.a > 0 || leaving_) return;
    screenFade->color.a = 1;
    fading_ = start(fadeTo(0, speed));
}

Sequence RaceUI::fadeTo(float alpha, float speed) {
    // Unscaled time lets the fade run in a pause too. The exact comparison ends the loop because
    // moveTowards() stops on the target itself.
    for (float& shown = screenFade->color.a; shown != alpha;
         shown = moveTowards(shown, alpha, speed * clock().unscaledDt))
        co_await nextFrame();
}

void RaceUI::StartCountDown(float delay) { race_->start(race_->Countdown(delay)); }

void RaceUI::PauseResume() { race_->PauseRace(); }

void RaceUI::Restart() { start(leaveFor(scene().name())); }

void RaceUI::Exit() { start(leaveFor(menuScene)); }

// The name is a copy, since it is needed again after the fade has suspended the sequence.
Sequence RaceUI::leaveFor(std::string sceneName) {
    // A second press of Restart or Exit ends here, so the scene is loaded once.
    if (std::exchange(leaving_, true)) co_return;
    if (race_ && race_->_raceState == RaceState::Paused) PauseResume();
    // A fade from black that is still running would pull the same alpha the other way, and
    // fadeTo() might never end.
    if (fading_) fading_->stop();
    if (fadeOnExit && screenFade) {
        // Twice the speed of the way in: at the default 0.5, black is reached in 1 second instead
        // of 2.
        Sequence toBlack = fadeTo(1, 2 * fadeSpeed);
        co_await toBlack;
    }
    game().loadScene(sceneName);
}

}  // namespace vesk::NOVK
