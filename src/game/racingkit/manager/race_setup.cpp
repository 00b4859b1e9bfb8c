// What the race manager does before the countdown: the rules of the race type, the grid and the names.
#include <sstream>

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/manager/time_trial.h"
#include "game/racingkit/race/circuit.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/ranking.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/replay/ghost.h"
#include "game/racingkit/ui/race_screens.h"
#include "game/racingkit/ui/racer_marks.h"

namespace vesk::NOVK {
namespace {

// Puts a vehicle on the slot's position and heading with its controls off, so it stays put until
// something else hands control over, as TimeTrialConfig::onStart does in a time trial.
Node& spawnAt(const Template& vehicle, const Node& slot) {
    Node& racer =
        slot.scene().instantiate(vehicle, {.position = slot.position(), .rotation = slot.rotation()});
    AnyVehicle(racer).setControllable(false);
    return racer;
}

}  // namespace

// A missing DataLoader costs only a warning: the race goes on with the settings this component
// already holds.
void RaceManager::onCreate() {
    if (!loadRacePreferences) return;
    if (const auto loader = scene().find<DataLoader>())
        loader->LoadRacePreferences();
    else
        log().warning("Add a DataLoader component to your scene to load race preferences!");
}

// setUpRaceType has to run before SpawnRacers, which reads the totalRacers and showStartingGrid it
// may change.
void RaceManager::onStart() {
    setUpRaceType();
    ConfigureNodes();
    SpawnRacers();
}

void RaceManager::setUpRaceType() {
    using enum RaceType;
    // Both types drop racers, so they need two. For LapKnockout this also matters to fitToTrack,
    // which derives the laps from totalRacers - 1.
    if (_raceType == LapKnockout || _raceType == Elimination) totalRacers = std::max(totalRacers, 2);
    // These are driven alone. With showStartingGrid off, SpawnRacers goes straight to the
    // countdown.
    if (_raceType == TimeTrial || _raceType == Drift) {
        totalRacers = 1;
        showStartingGrid = false;
    }
    if (_raceType == TimeTrial) enableReplay = false;
    if (_raceType == Elimination) eliminationCounter = eliminationTime;
    const bool down =
        _raceType == Checkpoints || _raceType == Elimination || (_raceType == Drift && timeLimit);
    // SpeedTrap keeps the timer type it was configured with. Drift counts down only when timeLimit
    // is set.
    if (_raceType != SpeedTrap) timerType = down ? TimerType::CountDown : TimerType::CountUp;

    for (const auto& checkpoint : scene().findAll<Checkpoint>())
        if (checkpoint->sign) checkpoint->sign->setActive(counts(*checkpoint));
}

// Turns each path node towards the next one. The modulo closes the loop: with 4 nodes, node 3
// looks at (3 + 1) % 4 = 0. An empty path skips the loop, and without a WaypointCircuit
// raceDistance keeps its value.
void RaceManager::ConfigureNodes() {
    const auto nodes = nodesBelow(pathContainer);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->lookAt(nodes[(i + 1) % nodes.size()]->position());
    if (const auto circuit = pathContainer ? pathContainer->get<WaypointCircuit>() : nullptr)
        raceDistance = circuit->Length;
}

// Cuts the settings down to what the grid can hold. Racers are fitted first because the laps of a
// knockout, the player's rank and the opponents needed all follow from them. With 6 slots and 8
// racers asked for, the race gets 6 racers, and a LapKnockout 5 laps.
void RaceManager::fitToTrack(int slots) {
    const auto fit = [&](int& value, int most, std::string_view what) {
        // exchange stores the clamped number and returns the old one, so the warning can name
        // both.
        const int wanted = std::exchange(value, std::clamp(value, 1, most));
        if (value != wanted)
            log().warning("This track cannot serve {} {}: the race has {}", wanted, what, value);
    };
    fit(totalRacers, slots, "racers");
    if (_raceType == RaceType::LapKnockout) totalLaps = totalRacers - 1;
    fit(totalLaps, mostLaps, "laps");
    // Ranks count from 1. A configured rank off the grid is pulled back onto it; otherwise no slot
    // in SpawnRacers would match and the player would not be spawned.
    playerStartRank = _playerSpawnPosition == PlayerSpawnPosition::Randomized
                          ? random().range(1, totalRacers)
                          : std::clamp(playerStartRank, 1, totalRacers);
    // One car is needed for each racer but the player. If 6 racers have only 3 opponent cars to
    // draw on, taking them in order would run out after 3, so cars are drawn at random and may
    // repeat.
    if (std::ssize(opponentCars) >= totalRacers - 1) return;
    _aiSpawnType = AISpawnType::Randomized;
    allowDuplicateRacers = true;
}

// Without a player car nothing is spawned and the component just holds its settings. The grid must
// have a node before fitToTrack is called.
void RaceManager::SpawnRacers() {
    if (!playerCar) return log().info("Please add a player vehicle!");
    const auto spawnpoints = nodesBelow(spawnpointContainer);
    if (spawnpoints.empty()) return log().error("The track has no grid");
    fitToTrack(static_cast<int>(spawnpoints.size()));
    // Slots count from 0 and ranks from 1, so a player of rank 3 stands on slot 2.
    for (int slot = 0; slot < totalRacers; ++slot)
        slot + 1 == playerStartRank ? spawnPlayer(*spawnpoints[slot]) : spawnOpponent(*spawnpoints[slot]);

    // The count, the standings and the preferences come after the loop, when the whole grid is in
    // the scene; SetRacerPreferences finds the racers by their Statistics.
    if (const auto ranking = scene().find<RankManager>()) ranking->RefreshRacerCount();
    if (const auto screens = scene().find<RaceUI>()) screens->RefreshInRaceStandings();
    SetRacerPreferences();
    // With the starting grid shown, only the camera is switched here and no countdown is started.
    if (!showStartingGrid)
        start(Countdown(countdownDelay));
    else if (const auto cameras = scene().find<CameraManager>())
        cameras->ActivateStartingGridCamera();
}

// A time trial uses its own start point if there is one and ignores the slot. The ghost added here
// does not record until TimeTrialConfig turns that on at the line.
void RaceManager::spawnPlayer(const Node& slot) {
    const bool trial = _raceType == RaceType::TimeTrial;
    Node& player = spawnAt(*playerCar, trial && timeTrialStartPoint ? *timeTrialStartPoint : slot);
    if (trial) player.add<TimeTrialConfig>();
    if (trial && enableGhostVehicle) player.add<GhostVehicle>();
    if (_raceType == RaceType::Drift) player.getOrAdd<DriftPointController>();
}

void RaceManager::spawnOpponent(const Node& slot) {
    if (opponentCars.empty()) return;
    const bool inOrder = _aiSpawnType == AISpawnType::Order;
    // Taking the first car gives the listed order, because the car is erased below and the next
    // call finds its successor in front. An empty list leaves the slot free.
    const auto pick =
        opponentCars.begin() + (inOrder ? 0 : random().range(0, static_cast<int>(opponentCars.size())));
    spawnAt(**pick, slot);
    if (inOrder || !allowDuplicateRacers) opponentCars.erase(pick);
}

// Names are shuffled once and then taken from the back, so no entry of the list is given out
// twice.
void RaceManager::SetRacerPreferences() {
    if (opponentNamesList.empty()) LoadRacerNames();
    random().shuffle(opponentNamesList);
    for (const Ref<Statistics>& racer : scene().findAll<Statistics>()) {
        Node& body = racer->node();
        // The suffix goes before the name is used as a fallback below: a body called "Bolt(Clone)"
        // races as "Bolt".
        body.setName(replaceAll(body.name(), "(Clone)", ""));
        if (!isPlayer(body))
            introduceOpponent(*racer);
        else if (assignPlayerName)
            racer->racerDetails.racerName = playerName;
        // Catches racers still without a name, for instance when there are more opponents than
        // names.
        if (racer->racerDetails.racerName.empty()) racer->racerDetails.racerName = body.name();

        const Asset<Template>& pointer = isPlayer(body) ? playerPointer : opponentPointer;
        if (showRacerPointers && pointer) scene().instantiate(*pointer).get<RacerPointer>()->target = body;
    }
}

void RaceManager::introduceOpponent(Statistics& racer) {
    if (assignAiRacerNames && !opponentNamesList.empty()) {
        racer.racerDetails.racerName = opponentNamesList.back();
        opponentNamesList.pop_back();
    }
    if (showRacerNames && racerName) {
        RacerName& tag = *scene().instantiate(*racerName).get<RacerName>();
        tag.target = racer.node();
        tag.Initialize();
    }
    if (const auto driver = racer.node().get<OpponentControl>()) driver->SetDifficulty(aiDifficulty);
}

// Reads one name per line. A blank line becomes an empty name, and the racer who draws it gets the
// name of its body in SetRacerPreferences. Without the file the list stays empty and opponents are
// not named from it.
void RaceManager::LoadRacerNames() {
    if (!resources().has("text", opponentNames))
        return log().warning(
            "Names not found! Please add a .txt file named 'RacerNames' with a list of names to /Resources "
            "folder.");
    std::istringstream lines(resources().file("text", opponentNames).text());
    for (std::string line; std::getline(lines, line);) opponentNamesList.emplace_back(trimmed(line));
}

}  // namespace vesk::NOVK
