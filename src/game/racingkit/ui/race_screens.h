/*
 * Declares the component behind all screens of a race. Calls from the race change panels and
 * messages at the moment something happens, while onUpdate() polls the race and the player for the
 * figures that change all the time. The buttons' operations go the other way, back to RaceRules or
 * on to another scene. Both directions share race_, which is looked up once on creation.
 */
#pragma once

#include "game/racingkit/ui/race_panels.h"

namespace vesk::NOVK {

class RaceRules;
class Statistics;

/// Keeps a race's screens in step with the race. Any of their parts may be left out.
class RaceUI final : public Component {
public:
    // UpdateUIPanels() shows the one that fits the race's state.
    Ref<Node> startingGridPanel, racePanel, pausePanel, failRacePanel, raceCompletePanel, replayPanel;
    // Chosen once in onStart() by the type of the race: the second for drift, the first for all
    // others.
    Ref<Node> raceResultsPanel, driftResultsPanel;
    Ref<Node> startingGrid, raceResults;  ///< each holds rows
    RacingUI racingUI;
    DriftingUI driftUI;
    VehicleUI vehicleUI;
    DriftResults driftResults;
    Rewards rewardTexts;
    Ref<Label> failTitle, failReason;
    Ref<Node> failReplayButton, replayButton;  ///< shown where there is a replay to watch
    Ref<Image> progressBar, screenFade;
    // Leaving the scene fades at twice this speed.
    float fadeSpeed = 0.5f;  ///< of the alpha, a second
    bool fadeOnStart = true, fadeOnExit = true;
    std::string menuScene = "Menu";

    void UpdateUIPanels();
    // Shows the standings only from two racers up.
    void RefreshInRaceStandings();
    void DisableRacePanelChildren();
    void SetCountDownText(const std::string& text);
    void SetFinishedText(const std::string& word);
    void SetFailRace(const std::string& title, const std::string& reason);
    // Empty texts are skipped.
    void SetRewardText(const std::string& currency, const std::string& vehicleUnlock,
                       const std::string& trackUnlock);
    // While another message shows, only the text is kept, not its time or colour.
    void ShowRaceInfo(const std::string& info, float time, Color color);  ///< it waits if the line is busy
    void ShowDriftRaceInfo(const std::string& info, Color color);
    // Does nothing while the image has any alpha left, or once the scene is being left.
    void ScreenFadeOut(float speed);  ///< from black

    void StartCountDown(float delay);
    void PauseResume();
    void Restart();
    void Exit();

    COMPONENT(RaceUI,
              FIELDS(startingGridPanel, racePanel, pausePanel, failRacePanel, raceCompletePanel, replayPanel,
                     raceResultsPanel, driftResultsPanel, startingGrid, raceResults, racingUI, driftUI,
                     vehicleUI, driftResults, rewardTexts, failTitle, failReason, failReplayButton,
                     replayButton, progressBar, screenFade, fadeSpeed, fadeOnStart, fadeOnExit, menuScene),
              OPERATIONS(StartCountDown, PauseResume, Restart, Exit))

private:
    // race_screens.cpp
    void onCreate() override;
    void onStart() override;
    Sequence showInfos(std::string first, float time, Color color);
    Sequence fadeTo(float alpha, float speed);
    Sequence leaveFor(std::string sceneName);

    // race_readouts.cpp
    void onUpdate() override;
    void writeTimes() const;
    void writeDrift() const;
    void writeGauges() const;
    // Fills as many rows as the table has, and makes sure that a ranked player is among them.
    void writeTable(const Ref<Node>& rows) const;
    void writeRow(const RacerInfoUI& row, const Statistics& racer) const;
    void writeDriftResults() const;

    Ref<RaceRules> race_;
    // Empty until onUpdate() finds the node tagged "Player".
    Ref<Statistics> player_;
    std::vector<std::string> raceInfos_;  // waiting; the newest goes first
    Ref<RunningSequence> showingInfo_, fading_;
    // Set by the first Restart() or Exit() and never reset, as the scene goes with it.
    bool leaving_ = false;
};

}  // namespace vesk::NOVK
