#pragma once

#include "game/racingkit/race/track_markers.h"
#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

class RaceRules;

/// Makes its node a racer, and keeps the rules that concern one racer: laps, times, checkpoints and the
/// finish.
class Statistics final : public Component {
public:
    struct RacerDetails {
        std::string racerName, vehicleName;
        RECORD(RacerDetails, FIELDS(racerName, vehicleName))
    };

    RacerDetails racerDetails;
    int rank = 0;
    int lap = 1;
    int checkpoint = 0;        ///< time checkpoints taken
    float speedRecord = 0;     ///< the sum over the speed traps
    float lapTimeCounter = 0;  ///< seconds of this lap, or those left where the race counts down
    float totalTimeCounter = 0, prevLapCounter = 0, bestLapCounter = 0;
    std::string currentLapTime, totalRaceTime, prevLapTime,
        bestLapTime;  ///< the last two are empty until a lap is done
    bool finishedRace = false, knockedOut = false, goingWrongway = false;
    bool infiniteLaps = false;

    float registerDistance = 10;  ///< m from the target at which a node of the path counts as passed
    float dotProduct = 0;         ///< not read
    Ref<Node> target;             ///< the tracker's
    std::vector<Ref<Node>> path;
    int currentNodeNumber = 0;  ///< the next to pass
    bool passedAllNodes = false;
    Ref<Node> lastPassedNode;
    std::vector<Ref<Checkpoint>> checkpoints;  ///< those that count in this race
    Ref<RunningSequence> passingThrough;       ///< while other racers drive through it after a respawn

    void NewLap();
    void CheckForBestTime();  ///< of the lap just done
    void FinishRace();
    void RegisterCheckpoint(Checkpoint::CheckpointType type, float timeAdd);
    void AIMode();
    void PlayerMode();
    void respawn();  ///< at the last node, if a race is on
    /// A replay drives the car: the race that it ran is over, finished or not, and its figures stand.
    bool replayed() const;

    void onTriggerEnter(Collider& other) override;

    COMPONENT(Statistics,
              FIELDS(racerDetails, rank, lap, checkpoint, speedRecord, lapTimeCounter, totalTimeCounter,
                     prevLapCounter, bestLapCounter, finishedRace, knockedOut, goingWrongway,
                     registerDistance, dotProduct, currentNodeNumber),
              OPERATIONS(AIMode, PlayerMode))

private:
    void onStart() override;
    void onUpdate() override;
    void FindPath();
    void FindCheckpoints();
    void Initialize();
    bool racing() const { return !finishedRace && !knockedOut && !replayed(); }
    void registerNode();
    void runTimers();
    void watchDirection();
    void watchForRespawn();
    void tellPlayer(const std::string& info, float seconds) const;

    Ref<RaceRules> race_;
    AnyVehicle vehicle_;
    std::vector<Ref<Checkpoint>> passedcheckpoints_;  // in this lap
    float lapStart_ = 0;                              // on the total time
    float reviveTimer_ = 0, wrongwayTimer_ = 0;
};

}  // namespace vesk::NOVK
