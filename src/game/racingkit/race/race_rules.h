#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/racingkit/race/race_kinds.h"

namespace vesk::NOVK {

class Checkpoint;
class Statistics;

/// What one finishing position wins.
struct RaceRewards {
    int currency = 0;
    std::string vehicleUnlock, trackUnlock;
    RECORD(RaceRewards, FIELDS(currency, vehicleUnlock, trackUnlock))
};

/// A race's settings and state, and what its racers, cameras and screens may ask of it. The race's manager,
/// which stands above them all, does what they ask.
class RaceRules : public Component {
public:
    enum class PlayerSpawnPosition { Randomized, Selected };
    enum class AISpawnType { Randomized, Order };

    // The race. Times are in seconds.
    RaceType _raceType = RaceType::Circuit;
    TimerType timerType = TimerType::CountUp;
    AiDifficulty aiDifficulty = AiDifficulty::Custom;
    int totalLaps = 3, totalRacers = 4;
    int countdownFrom = 3;
    float countdownDelay = 3;
    float initialCheckpointTime = 10, eliminationTime = 30;
    bool timeLimit = false;  ///< of a drift race
    float driftTimeLimit = 60;
    float goldDriftPoints = 10000, silverDriftPoints = 5000, bronzeDriftPoints = 1000;
    std::vector<RaceRewards> raceRewards;  ///< from the winner down
    bool loadRacePreferences = false;
    bool showStartingGrid = false, timeTrialAutoDrive = true, continueAfterFinish = true;
    bool forceWrongwayRespawn = false, showRaceInfoMessages = true;
    bool enableReplay = true, autoStartReplay = false;
    bool penalties = true;  ///< not read: a penalty surface only spoils a drift

    // The track.
    Ref<Node> pathContainer, spawnpointContainer, checkpointContainer, timeTrialStartPoint;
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
    std::optional<Material::Shader> ghostShader;
    float ghostAlpha = 0.3f;
    Ref<Node> activeGhostCar;

    RaceState _raceState = RaceState::StartingGrid;
    bool raceStarted = false, raceCompleted = false;
    float eliminationCounter = 0;

    virtual void SwitchRaceState(RaceState state) = 0;
    virtual Sequence Countdown(float delay) = 0;
    virtual void go() = 0;  ///< says so, and starts the race
    virtual void PauseRace() = 0;
    virtual void EndRace(int rank) = 0;
    virtual void announce(const std::string& info, float seconds) const = 0;
    virtual void showDrift(const std::string& verdict, Color color) const = 0;
    virtual bool replaying() const = 0;

    virtual void RespawnRacer(Statistics& racer, const Node& place, float ignoreCollisionTime) = 0;
    virtual void KnockoutRacer(Statistics& racer) = 0;
    virtual Ref<Statistics> GetLastPlace() const = 0;
    bool counts(const Checkpoint& checkpoint) const;  ///< in this type of race
    /// A racer's lap has ended: its ghost keeps the lap if it was the best, and drives the best one.
    virtual void lapGhost(Node& racer, bool bestLap) = 0;
    virtual void DisableRacerInput(Node& racer) const = 0;

    static std::string FormatTime(float seconds);  ///< minutes, seconds and hundredths

    COMPONENT(RaceRules,
              FIELDS(_raceType, timerType, aiDifficulty, totalLaps, totalRacers, countdownFrom,
                     countdownDelay, initialCheckpointTime, eliminationTime, timeLimit, driftTimeLimit,
                     goldDriftPoints, silverDriftPoints, bronzeDriftPoints, raceRewards, loadRacePreferences,
                     showStartingGrid, timeTrialAutoDrive, continueAfterFinish, forceWrongwayRespawn,
                     showRaceInfoMessages, enableReplay, autoStartReplay, penalties),
              FIELDS(pathContainer, spawnpointContainer, checkpointContainer, timeTrialStartPoint,
                     raceDistance, playerCar, opponentCars, _playerSpawnPosition, _aiSpawnType,
                     playerStartRank, allowDuplicateRacers, playerName, opponentNames, opponentNamesList,
                     assignPlayerName, assignAiRacerNames, playerPointer, opponentPointer, racerName,
                     showRacerPointers, showRacerNames),
              FIELDS(enableGhostVehicle, useGhostMaterial, ghostMaterial, ghostShader, ghostAlpha, _raceState,
                     raceStarted, raceCompleted, eliminationCounter))
};

}  // namespace vesk::NOVK
