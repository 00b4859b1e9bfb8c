/*
 * Follows one racer through its race, from path nodes and timers to laps, checkpoints, finish and
 * respawns. Each frame passes nodes, runs the timers and judges the direction, in that order,
 * before deciding on a respawn, while trigger contacts bring in laps and checkpoints.
 * `registerNode` sets `passedAllNodes`, without which the finish line counts for nothing, and
 * `NewLap` clears it. Nothing runs per frame until a target is set. Knockouts, ghosts and the end
 * of the race go through `RaceRules`, places through `RankManager`.
 */
#include "game/racingkit/racers/statistics.h"

#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/race/circuit.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/ranking.h"
#include "game/vehicle/controller/car.h"

namespace vesk::NOVK {
namespace {

constexpr float reviveTime = 5, passThroughTime = 3;  // seconds
constexpr float wrongwaySpeed = 5;                    // m/s

}  // namespace

void Statistics::onStart() {
    race_ = scene().find<RaceRules>();
    vehicle_ = AnyVehicle(node());
    // The setup below reads `race_` unchecked, so it must not run without one.
    if (!race_) return setEnabled(false);
    FindPath();
    FindCheckpoints();
    Initialize();
}

void Statistics::FindPath() {
    path = nodesBelow(race_->pathContainer);
    // Gives `respawn` a place to use before any node has been passed.
    if (!path.empty()) lastPassedNode = path.front();
}

void Statistics::FindCheckpoints() {
    if (!race_->checkpointContainer) return;
    checkpoints = race_->checkpointContainer->getAllInChildren<Checkpoint>();
    // `onTriggerEnter` accepts only gates in this list, so the ones dropped here have no effect on
    // the racer.
    std::erase_if(checkpoints, [&](const Ref<Checkpoint>& each) { return !race_->counts(*each); });
}

void Statistics::Initialize() {
    const RaceType type = race_->_raceType;
    lap = 1;
    // These race types start the lap timer from an allowance; the others leave it as it is.
    if (type == RaceType::Elimination) lapTimeCounter = race_->eliminationTime;
    if (type == RaceType::Checkpoints) lapTimeCounter = race_->initialCheckpointTime;
    if (type == RaceType::Drift && race_->timeLimit) lapTimeCounter = race_->driftTimeLimit;
    infiniteLaps = type == RaceType::TimeTrial;
}

bool Statistics::replayed() const { return race_ && race_->replaying(); }

void Statistics::onUpdate() {
    if (!race_ || !target || replayed()) return;
    registerNode();
    if (race_->raceStarted && racing()) runTimers();
    currentLapTime = RaceRules::FormatTime(lapTimeCounter);
    totalRaceTime = RaceRules::FormatTime(totalTimeCounter);
    watchDirection();
    if (!finishedRace || !knockedOut) watchForRespawn();
}

void Statistics::registerNode() {
    const int count = static_cast<int>(path.size());
    if (count == 0 || distance(path[currentNodeNumber]->position(), target->position()) > registerDistance)
        return;
    // The target runs ahead of the racer, so the respawn place is the node before the one it
    // reached. With 10 nodes, reaching node 0 gives (0 + 10 - 1) % 10 = 9.
    lastPassedNode = path[(currentNodeNumber + count - 1) % count];
    currentNodeNumber = (currentNodeNumber + 1) % count;
    // Set when the index wraps to 0 after the last node, and then held until `NewLap` clears it.
    passedAllNodes |= currentNodeNumber == 0;
}

void Statistics::runTimers() {
    const bool down = race_->timerType == TimerType::CountDown;
    lapTimeCounter += down ? -dt() : dt();
    totalTimeCounter += dt();
    // Only a countdown that has run out goes further. It knocks the racer out in a checkpoint race
    // and finishes a drift race; other types are not ended here.
    if (!down || lapTimeCounter > 0) return;
    if (race_->_raceType == RaceType::Checkpoints) race_->KnockoutRacer(*this);
    if (race_->_raceType == RaceType::Drift) FinishRace();
}

void Statistics::watchDirection() {
    // Reads the timer as the last frame left it, so the flag needs a full second of driving
    // against the target's heading.
    goingWrongway = wrongwayTimer_ >= 1;
    const float angle = std::abs(target->eulerAngles().y - node().eulerAngles().y);
    // Headings of 10 and 190 degrees differ by 180 and count as against. 350 and 10 differ by 340,
    // which falls outside the range, so the wrap at 360 does no harm. Below 5 m/s the heading is
    // not judged.
    const bool against = angle >= 120 && angle <= 230 && length(vehicle_.body->velocity()) >= wrongwaySpeed;
    wrongwayTimer_ = against ? wrongwayTimer_ + dt() : 0;
}

void Statistics::watchForRespawn() {
    const float roll = node().eulerAngles().z;
    // A roll of 280 is 80 degrees to the other side, so this holds for a vehicle on its side or
    // roof.
    const bool astray = (roll > 80 && roll < 280) || (race_->forceWrongwayRespawn && goingWrongway);
    // One frame back in order starts the wait again; the 5 seconds must be unbroken.
    reviveTimer_ = astray ? reviveTimer_ + dt() : 0;
    if (reviveTimer_ < reviveTime) return;
    reviveTimer_ = 0;
    respawn();
}

void Statistics::respawn() {
    if (race_ && lastPassedNode) race_->RespawnRacer(*this, *lastPassedNode, passThroughTime);
}

void Statistics::onTriggerEnter(Collider& other) {
    // Requiring all nodes keeps the first crossing at the start, or driving back and forth over
    // the line, from counting as a lap.
    if (isFinishLine(other.node()) && passedAllNodes) NewLap();
    const auto gate = other.node().get<Checkpoint>();
    // A gate counts once a lap, since `NewLap` empties the list of passed ones.
    if (!gate || !std::ranges::count(checkpoints, gate) || std::ranges::count(passedcheckpoints_, gate))
        return;
    passedcheckpoints_.push_back(gate);
    RegisterCheckpoint(gate->checkpointType, gate->timeToAdd);
}

// Closes the lap before opening the next. Laps that end at total times of 60 and 115 seconds last
// 60 and 55.
void Statistics::NewLap() {
    if (!racing()) return;
    // Not from the lap timer, which in some races holds the time that is left.
    prevLapCounter = totalTimeCounter - std::exchange(lapStart_, totalTimeCounter);
    prevLapTime = RaceRules::FormatTime(prevLapCounter);
    if (prevLapCounter > 0) CheckForBestTime();
    passedAllNodes = false;
    passedcheckpoints_.clear();

    ++lap;
    // `lap` is already the new one: in a race of 3, ending lap 2 announces the final lap, and
    // ending lap 3 makes it 4 and finishes.
    if (!infiniteLaps && lap == race_->totalLaps) tellPlayer("Final Lap!", 2);
    if (!infiniteLaps && lap > race_->totalLaps) FinishRace();
    // A countdown carries its remaining time over into the next lap.
    if (race_->timerType != TimerType::CountDown) lapTimeCounter = 0;

    const auto ranking = scene().find<RankManager>();
    if (race_->_raceType != RaceType::LapKnockout || !ranking) return;
    // Places are refreshed first, as both the test and the choice of the last racer depend on
    // them. With 5 running, the one ranked 4 ending its lap knocks out the last.
    ranking->SetCarRank();
    if (rank == ranking->currentRacers - 1) race_->KnockoutRacer(*race_->GetLastPlace());
}

void Statistics::CheckForBestTime() {
    // 0 stands for no lap done yet, so the first one is the best.
    const bool best = bestLapCounter == 0 || prevLapCounter < bestLapCounter;
    if (best) {
        bestLapCounter = prevLapCounter;
        bestLapTime = prevLapTime;
    }
    if (best || prevLapCounter > bestLapCounter)
        race_->lapGhost(node(), best);  // a lap as fast keeps its ghost

    const std::string& track = scene().name();
    // The stored record is kept per track and apart from this race's best. With none stored, the
    // default of infinity lets any time beat it.
    if (!isPlayer(node()) || prevLapCounter >= prefs().getFloat(kitPref::bestSeconds(track), INFINITY))
        return;
    prefs().setFloat(kitPref::bestSeconds(track), prevLapCounter);
    prefs().setString(kitPref::bestTime(track), prevLapTime);
    tellPlayer("New best time!", 2);
}

void Statistics::RegisterCheckpoint(Checkpoint::CheckpointType type, float timeAdd) {
    if (!racing()) return;
    if (type == Checkpoint::CheckpointType::TimeCheckpoint) {
        ++checkpoint;
        lapTimeCounter += timeAdd;
        if (isPlayer(node())) playSignal(scene(), &SoundManager::DefaultSounds::checkpointSound);
        tellPlayer("+ " + RaceRules::FormatTime(timeAdd), 1);
    } else if (race_->_raceType == RaceType::SpeedTrap) {
        // The rounded speed is what gets added, so the sum agrees with the figures shown.
        const float speed = std::nearbyint(vehicle_.speed());
        speedRecord += speed;
        if (isPlayer(node())) playSignal(scene(), &SoundManager::DefaultSounds::speedTrapSound);
        tellPlayer(fmt::format("+ {}{}", speed, speedTrapUnit(game())), 1);
    }
}

void Statistics::FinishRace() {
    // Later calls stop here. The flag also has to be set before the ranking below, which then
    // counts this racer as 100 percent.
    if (std::exchange(finishedRace, true)) return;
    // The position is settled now, with the last drift counted and whoever was passed on the line behind.
    if (const auto drift = node().get<DriftPointController>()) drift->SuccessfulDrift();
    if (const auto ranking = scene().find<RankManager>()) ranking->SetCarRank();
    if (isPlayer(node())) race_->EndRace(rank);
    race_->continueAfterFinish ? AIMode() : race_->DisableRacerInput(node());
}

// Adds a driver if the node has none. `PlayerControl` stops sending inputs while that driver is
// enabled.
void Statistics::AIMode() {
    if (const auto car = node().get<KVT_CarControllerV3>()) car->externalController = true;
    node().getOrAdd<OpponentControl>().setEnabled(true);
}

void Statistics::PlayerMode() {
    if (const auto car = node().get<KVT_CarControllerV3>()) car->externalController = false;
    // The driver is only disabled, so `AIMode` finds it again with its settings.
    if (const auto driver = node().get<OpponentControl>()) driver->setEnabled(false);
}

void Statistics::tellPlayer(const std::string& info, float seconds) const {
    if (isPlayer(node())) race_->announce(info, seconds);
}

}  // namespace vesk::NOVK
