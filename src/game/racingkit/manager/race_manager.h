/*
 * Declares the component that runs a race on the settings and state it inherits from RaceRules.
 * onStart settles the rules of the race type, aims the path nodes and then spawns the grid; the
 * rules come first because they change how many racers the grid must hold. The countdown then
 * begins at once, unless the starting grid is to be shown first.
 */
#pragma once

#include "game/racingkit/race/race_rules.h"

namespace vesk::NOVK {

/// Runs a race from the grid to the results. With no `playerCar`, as in the career, it only holds settings.
class RaceManager final : public RaceRules {
public:
    void SwitchRaceState(RaceState state) override;
    Sequence Countdown(float delay) override;
    void go() override;
    void StartRace();
    void PauseRace() override;
    void EndRace(int rank) override;
    void announce(const std::string& info, float seconds) const override;
    void showDrift(const std::string& verdict, Color color) const override;
    bool replaying() const override;

    void RespawnRacer(Statistics& racer, const Node& place, float ignoreCollisionTime) override;
    void KnockoutRacer(Statistics& racer) override;
    Ref<Statistics> GetLastPlace() const override;
    void lapGhost(Node& racer, bool bestLap) override;
    void CreateGhostVehicle(Node& racer);
    void DisableRacerInput(Node& racer) const override;

    DERIVED_COMPONENT(RaceManager, RaceRules, OPERATIONS(Countdown, PauseRace))

private:
    // race_setup.cpp
    void onCreate() override;
    void onStart() override;
    void setUpRaceType();
    void ConfigureNodes();
    // `slots` is the number of grid nodes. It must be at least 1, being the upper bound of a clamp
    // whose lower bound is 1.
    void fitToTrack(int slots);
    void SpawnRacers();
    void spawnPlayer(const Node& slot);
    void spawnOpponent(const Node& slot);
    void SetRacerPreferences();
    void introduceOpponent(Statistics& racer);
    void LoadRacerNames();

    // race_manager.cpp
    void onUpdate() override;
    void onDestroy() override;
    void holdTime(bool paused);
    void showCountdown(const std::string& text) const;
    void CalculateRaceRewards(int position);
    void AutoStartReplay();
    void stopRecording() const;
    void ChangeMaterial(Node& racer) const;
    static void ChangeLayer(Node& racer, int layer);
};

}  // namespace vesk::NOVK
