// What the race's screens say in each frame.
#include <climits>

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/ranking.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/ui/race_screens.h"
#include "game/racingkit/ui/screen_widgets.h"
#include "game/racingkit/vehicles/kit_vehicle.h"

namespace vesk::NOVK {
namespace {

// An empty time means that none has been set yet, and shows as dashes.
std::string orNoTime(const std::string& time) { return time.empty() ? noTime : time; }
std::string points(float amount) { return withThousands(roundToInt(amount)); }

// Keeps a text that is already set; the search by name only fills a gap.
void findText(Ref<TextMesh>& text, const Scene& scene, std::string_view name) {
    if (const auto found = scene.findNamed(name); found && !text) text = found->get<TextMesh>();
}

}  // namespace

// Finds the player, then rewrites the readouts from the race's current values in every frame, so
// no other code has to announce a change. Nothing is written until both the player and the race's
// rules are known.
void RaceUI::onUpdate() {
    // The search is repeated until the player's vehicle is in the scene. The cockpit texts are
    // looked up in the same frames, and no longer once the player has been found.
    if (!player_) {
        player_ = scene().findTagged<Statistics>("Player");
        findText(vehicleUI.speedText3D, scene(), "3DSpeedText");
        findText(vehicleUI.gearText3D, scene(), "3DGearText");
    }
    if (!player_ || !race_) return;
    writeTimes();
    writeDrift();
    writeGauges();
    // Writing the empty text in all other frames is what takes the warning away again.
    write(racingUI.wrongwayText, player_->goingWrongway ? "Wrong Way!" : "");
    if (racingUI.wrongwayImage) racingUI.wrongwayImage->setEnabled(player_->goingWrongway);

    const RaceState state = race_->_raceState;
    // Only the table of the current state is filled, as each one costs a search for its rows and a
    // sort.
    if (state == RaceState::StartingGrid) writeTable(startingGrid);
    if (state == RaceState::Racing) writeTable(racingUI.inRaceStandings);
    // The results are refilled for as long as they show, so a racer who is still "Running..." gets
    // a time on finishing.
    if (state == RaceState::Complete)
        race_->_raceType == RaceType::Drift ? writeDriftResults() : writeTable(raceResults);
}

void RaceUI::writeTimes() const {
    using enum RaceType;
    const RaceType type = race_->_raceType;
    const Statistics& you = *player_;
    const auto ranking = scene().find<RankManager>();
    // A drift race shows no position here, nor does a scene without a RankManager.
    write(racingUI.rank,
          type == Drift || !ranking ? "" : fmt::format("Pos {}/{}", you.rank, ranking->currentRacers));
    // Checkpoints count over the whole race: with 8 to a lap and 3 laps, the fifth reads "CP
    // 5/24". A time trial has no last lap to show.
    write(racingUI.lap, type == TimeTrial     ? fmt::format("Lap {}", you.lap)
                        : type == Checkpoints ? fmt::format("CP {}/{}", you.checkpoint,
                                                            std::ssize(you.checkpoints) * race_->totalLaps)
                                              : fmt::format("Lap {}/{}", you.lap, race_->totalLaps));
    // In an elimination race this line shows the elimination counter instead of the lap time.
    write(racingUI.currentLapTime, type == Elimination
                                       ? "Time : " + RaceRules::FormatTime(race_->eliminationCounter)
                                   : type == Checkpoints ? "Time : " + you.currentLapTime
                                   : type == Drift       ? "Time " + you.currentLapTime
                                                         : "Current " + you.currentLapTime);
    write(racingUI.totalTime, type == Checkpoints ? "" : "Total " + you.totalRaceTime);
    write(racingUI.previousLapTime, type == Checkpoints ? "" : "Last " + orNoTime(you.prevLapTime));
    // This is the time stored in the preferences under the scene's name, not the best lap of this
    // race, which the tables show.
    write(racingUI.bestLapTime, "Best " + prefs().getString(kitPref::bestTime(scene().name()), noTime));
}

void RaceUI::writeDrift() const {
    const auto drift = player_->node().get<DriftPointController>();
    // A vehicle that collects no drift points leaves these labels as they are.
    if (!drift) return;
    write(driftUI.totalDriftPoints, points(drift->totalDriftPoints) + " Pts");
    // The running drift and its multiplier vanish when there is nothing to tell: at 0 points, and
    // at a multiplier of 1.
    write(driftUI.currentDriftPoints,
          drift->currentDriftPoints > 0 ? "+ " + points(drift->currentDriftPoints) + " Pts" : "");
    write(driftUI.driftMultiplier,
          drift->driftMultiplier > 1 ? fmt::format("x {}", drift->driftMultiplier) : "");
}

void RaceUI::writeGauges() const {
    const AnyVehicle vehicle(player_->node());
    const std::string speed = fmt::format("{:.0f}{}", vehicle.speed(), vehicle.speedUnit()),
                      gear = std::to_string(vehicle.gear());
    write(vehicleUI.currentSpeed, speed);
    write(vehicleUI.currentGear, gear);
    if (vehicleUI.speedText3D) vehicleUI.speedText3D->text = speed;
    if (vehicleUI.gearText3D) vehicleUI.gearText3D->text = gear;
    // Only a vehicle with the kit's own controller fills the nitro bar. The capacity goes in
    // unscaled as the filled share.
    if (vehicleUI.nitroBar && vehicle.kit) vehicleUI.nitroBar->fillAmount = vehicle.kit->nitroCapacity;
    if (!vehicleUI.needle) return;
    // The share of the dial that the speed covers. With the default angles and multiplier, a speed
    // of 100 gives 100 / 220 * 0.85, about 0.39, and so an angle of about 73 between -20 and 220.
    // It is negated below to turn the needle the other way.
    const float share = vehicle.speed() / vehicleUI.maxNeedleAngle * vehicleUI.rotationMultiplier;
    vehicleUI.needle->setLocalEulerAngles(
        {0, 0, -lerp(vehicleUI.minNeedleAngle, vehicleUI.maxNeedleAngle, share)});
}

// Spreads the ranked racers over the rows that the table has, one racer to a row, and hides the
// rows left over. The rows are never created here, so a longer table needs more of them in the
// scene.
void RaceUI::writeTable(const Ref<Node>& table) const {
    if (!table) return;
    const auto rows = table->getAllInChildren<RacerInfoUI>();
    std::vector<Ref<Statistics>> racers;
    if (const auto ranking = scene().find<RankManager>())
        for (const auto& entry : ranking->racerRanks) racers.push_back(entry.racer);
    // The ranking runs up to half a second ahead of the positions that it has given out.
    std::ranges::stable_sort(racers, {},
                             [](const Ref<Statistics>& racer) { return racer ? racer->rank : INT_MAX; });
    // A player beyond the rows takes the last one.
    const auto place = std::ranges::find(racers, player_) - racers.begin();
    // With 5 rows and the player eighth of 10, place is 7, and the player replaces the fifth
    // racer. A player who isn't in the ranking gives a place equal to the number of racers, which
    // the last test turns away. The check for no rows keeps size() - 1 from wrapping around.
    if (!rows.empty() && place >= std::ssize(rows) && place < std::ssize(racers))
        racers[rows.size() - 1] = player_;
    // Cuts off the racers beyond the rows, or adds empty references, whose rows are then hidden.
    // It has to follow the swap above, which still needs the full list.
    racers.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        reveal(rows[i]->node(), static_cast<bool>(racers[i]));
        if (racers[i]) writeRow(*rows[i], *racers[i]);
    }
}

void RaceUI::writeRow(const RacerInfoUI& row, const Statistics& racer) const {
    // The speed record joins the name in a speed trap race, but not on the starting grid.
    const bool bySpeed =
        race_->_raceType == RaceType::SpeedTrap && race_->_raceState != RaceState::StartingGrid;
    write(row.position, std::to_string(racer.rank));
    write(row.name, racer.racerDetails.racerName +
                        (bySpeed ? fmt::format(" [{} {}]", racer.speedRecord, speedTrapUnit(game())) : ""));
    write(row.vehicleName, racer.racerDetails.vehicleName);
    write(row.bestLapTime, orNoTime(racer.bestLapTime));
    // Being knocked out is tested first, so it wins over a finished race.
    write(row.totalTime, racer.knockedOut     ? "Knocked Out"
                         : racer.finishedRace ? racer.totalRaceTime
                                              : "Running...");
    // The racer is compared by address, so the player's row is found whatever the names are.
    for (const auto& label : {row.position, row.name})
        if (label) label->color = &racer == player_.get() ? racingUI.playerColor : racingUI.normalColor;
}

void RaceUI::writeDriftResults() const {
    const auto drift = player_->node().get<DriftPointController>();
    if (!drift) return;
    write(driftResults.totalPoints, "Total Points : " + points(drift->totalDriftPoints));
    write(driftResults.driftRaceTime, "Time : " + player_->totalRaceTime);
    write(driftResults.bestDrift, "Best Drift : " + points(drift->bestDrift) + " pts");
    write(driftResults.longestDrift, fmt::format("Longest Drift : {:.2f} s", drift->longestDrift));
    // Each medal is set in every call, so a change of rank also hides the one shown before.
    reveal(driftResults.gold, player_->rank == 1);
    reveal(driftResults.silver, player_->rank == 2);
    reveal(driftResults.bronze, player_->rank == 3);
}

}  // namespace vesk::NOVK
