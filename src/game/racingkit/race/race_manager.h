/*
 * Declares the component that carries one race's settings, its live state and the steps that take
 * it from the grid to the results. The private part is split in two: one group prepares the track
 * and the racers, the other runs the race frame by frame and closes it. The public calls let other
 * code move the race on, or respawn and knock out single racers. Settings and state sit side by
 * side as plain public fields, so nothing here stops a setting from being changed while a race is
 * running.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/racingkit/race/race_kinds.h"

namespace vesk::NOVK {

// Forward declarations are enough because these types appear here only as references and inside
// Ref. A source file that uses their members must include their headers itself.
class Checkpoint;
class Statistics;

/// What one finishing position wins.
struct RaceRewards {
    int currency = 0;
    std::string vehicleUnlock, trackUnlock;
    RECORD(RaceRewards, FIELDS(currency, vehicleUnlock, trackUnlock))
};

/// Runs a race from the grid to the results. With no `playerCar`, as in the career, it only holds settings.
class RaceManager final : public Component {
public:
    enum class PlayerSpawnPosition { Randomized, Selected };
    enum class AISpawnType { Randomized, Order };

    // The race. Times are in seconds.
    RaceType _raceType = RaceType::Circuit;
    TimerType timerType = TimerType::CountUp;
    // Passed to OpponentControl::SetDifficulty, Custom leaves the driver's own tuning as it is,
    // while the other levels overwrite it from a preset.
    AiDifficulty aiDifficulty = AiDifficulty::Custom;
    // The racers include the player, so the default of 4 means three opponents.
    int totalLaps = 3, totalRacers = 4;
    int countdownFrom = 3;
    float countdownDelay = 3;
    float initialCheckpointTime = 10, eliminationTime = 30;
    bool timeLimit = false;  ///< of a drift race
    float driftTimeLimit = 60;
    // At 500 points a second and with DriftPointController's default multiplier, one unbroken
    // slide is worth 1000 after 2 s, 5000 just after 5 s (2500 doubled) and 10000 at 10 s (5000
    // doubled).
    float goldDriftPoints = 10000, silverDriftPoints = 5000, bronzeDriftPoints = 1000;
    std::vector<RaceRewards> raceRewards;  ///< from the winner down
    bool loadRacePreferences = false;
    bool showStartingGrid = false, timeTrialAutoDrive = true, continueAfterFinish = true;
    bool forceWrongwayRespawn = false, showRaceInfoMessages = true;
    bool enableReplay = true, autoStartReplay = false;

    // The track.
    Ref<Node> pathContainer, spawnpointContainer, checkpointContainer, timeTrialStartPoint;
    // Covers one lap, not the race: 3 laps of 1200 m make 3600 m.
    float raceDistance = 0;  ///< m of a lap

    // The grid.
    Asset<Template> playerCar;
    std::vector<Asset<Template>> opponentCars;
    PlayerSpawnPosition _playerSpawnPosition = PlayerSpawnPosition::Randomized;
    AISpawnType _aiSpawnType = AISpawnType::Randomized;
    int playerStartRank = 4;
    bool allowDuplicateRacers = false;
    std::string playerName = "You";
    std::string opponentNames = "RacerNames";  ///< a file of `text/`, with a name on each line
    std::vector<std::string> opponentNamesList;
    bool assignPlayerName = true, assignAiRacerNames = true;
    Asset<Template> playerPointer, opponentPointer, racerName;
    bool showRacerPointers = true, showRacerNames = true;

    // The ghost.
    bool enableGhostVehicle = true, useGhostMaterial = false;
    Asset<Material> ghostMaterial;
    // An empty optional means that no shader has been chosen, which is distinct from every shader
    // value.
    std::optional<Material::Shader> ghostShader;
    float ghostAlpha = 0.3f;
    Ref<Node> activeGhostCar;

    // Drift scoring goes by the Racing state, while the computer drivers' check for being stuck
    // goes by raceStarted. The two have to change together, or one of these runs without the
    // other.
    RaceState _raceState = RaceState::StartingGrid;
    bool raceStarted = false, raceCompleted = false;
    float eliminationCounter = 0;

    void SwitchRaceState(RaceState state);
    // A sequence spans several frames, so it has to be handed to start(), as OpponentControl does
    // with its own.
    Sequence Countdown(float delay);
    void go();  ///< says so, and starts the race
    void StartRace();
    void PauseRace();
    void EndRace(int rank);
    void announce(const std::string& info, float seconds) const;

    void RespawnRacer(Statistics& racer, const Node& place, float ignoreCollisionTime);
    void KnockoutRacer(Statistics& racer);
    // The Ref can be empty, so test it before use.
    Ref<Statistics> GetLastPlace() const;
    bool counts(const Checkpoint& checkpoint) const;  ///< in this type of race
    void CreateGhostVehicle(Node& racer);
    // Static, so it works from the given node alone and can be called without a race at hand.
    static void DisableRacerInput(Node& racer);

    static std::string FormatTime(float seconds);  ///< minutes, seconds and hundredths

    // Live state is listed along with the settings. The one field left out is activeGhostCar, so a
    // new field needs a deliberate choice whether to list it.
    COMPONENT(RaceManager,
              FIELDS(_raceType, timerType, aiDifficulty, totalLaps, totalRacers, countdownFrom,
                     countdownDelay, initialCheckpointTime, eliminationTime, timeLimit, driftTimeLimit,
                     goldDriftPoints, silverDriftPoints, bronzeDriftPoints, raceRewards, loadRacePreferences,
                     showStartingGrid, timeTrialAutoDrive, continueAfterFinish, forceWrongwayRespawn,
                     showRaceInfoMessages, enableReplay, autoStartReplay),
              FIELDS(pathContainer, spawnpointContainer, checkpointContainer, timeTrialStartPoint,
                     raceDistance, playerCar, opponentCars, _playerSpawnPosition, _aiSpawnType,
                     playerStartRank, allowDuplicateRacers, playerName, opponentNames, opponentNamesList,
                     assignPlayerName, assignAiRacerNames, playerPointer, opponentPointer, racerName,
                     showRacerPointers, showRacerNames),
              FIELDS(enableGhostVehicle, useGhostMaterial, ghostMaterial, ghostShader, ghostAlpha, _raceState,
                     raceStarted, raceCompleted, eliminationCounter),
              OPERATIONS(Countdown, PauseRace))

private:
    // race_setup.cpp
    void onCreate() override;
    void onStart() override;
    void setUpRaceType();
    void ConfigureNodes();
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
    // Static because it needs just the racer and the layer, whereas ChangeMaterial is a member and
    // can read the ghost settings.
    static void ChangeLayer(Node& racer, int layer);
};

/// The racer that a collider belongs to, unless others are driving through it just now.
Ref<Node> solidRacer(const Collider& collider);

}  // namespace vesk::NOVK
