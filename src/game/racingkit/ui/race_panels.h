/*
 * Groups the widgets of the race's screens into plain records, plus a component that marks one row
 * of a table. RaceUI holds one of each record and writes the race's figures into them. Rows aren't
 * held there: RaceUI looks them up among the children of a table's node, and their number limits
 * how many racers it shows.
 */
#pragma once

#include "engine/render/flat_renderers.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"

// The parts of the race's screens.
namespace vesk::NOVK {

/// A row of the grid, the standings or the results.
class RacerInfoUI final : public Component {
public:
    Ref<Label> position, name, vehicleName, bestLapTime, totalTime;

    COMPONENT(RacerInfoUI, FIELDS(position, name, vehicleName, bestLapTime, totalTime))
};

struct RacingUI {
    Ref<Label> rank, lap, currentLapTime, previousLapTime, bestLapTime, totalTime;
    Ref<Label> countdown, raceInfo, finishedText, wrongwayText;
    Ref<Image> wrongwayImage;
    Ref<Node> inRaceStandings;  ///< holds the rows
    // Both colours go to the position and name of a row; the player's own row gets the first.
    Color playerColor{0, 1, 0, 1}, normalColor;

    RECORD(RacingUI,
           FIELDS(rank, lap, currentLapTime, previousLapTime, bestLapTime, totalTime, countdown, raceInfo,
                  finishedText, wrongwayText, wrongwayImage, inRaceStandings, playerColor, normalColor))
};

struct DriftingUI {
    // Shown only in a drift race.
    Ref<Node> driftPanel;
    Ref<Label> totalDriftPoints, currentDriftPoints, driftMultiplier, driftStatus;
    Ref<Label> goldPoints, silverPoints, bronzePoints;

    RECORD(DriftingUI, FIELDS(driftPanel, totalDriftPoints, currentDriftPoints, driftMultiplier, driftStatus,
                              goldPoints, silverPoints, bronzePoints))
};

struct VehicleUI {
    Ref<Label> currentSpeed, currentGear;
    Ref<Image> nitroBar;
    Ref<TextMesh> speedText3D, gearText3D;  ///< in the cockpit; found by their names
    Ref<Node> needle;
    // Angles are in degrees. The speed is divided by maxNeedleAngle, so changing that moves the
    // whole scale as well as its end, and it must not be 0.
    float minNeedleAngle = -20, maxNeedleAngle = 220, rotationMultiplier = 0.85f;

    RECORD(VehicleUI, FIELDS(currentSpeed, currentGear, nitroBar, speedText3D, gearText3D, needle,
                             minNeedleAngle, maxNeedleAngle, rotationMultiplier))
};

struct DriftResults {
    Ref<Label> totalPoints, driftRaceTime, bestDrift, longestDrift;
    // For ranks 1, 2 and 3; at most one shows.
    Ref<Node> gold, silver, bronze;

    RECORD(DriftResults, FIELDS(totalPoints, driftRaceTime, bestDrift, longestDrift, gold, silver, bronze))
};

struct Rewards {
    Ref<Label> rewardCurrency, rewardVehicle, rewardTrack;

    RECORD(Rewards, FIELDS(rewardCurrency, rewardVehicle, rewardTrack))
};

}  // namespace vesk::NOVK
