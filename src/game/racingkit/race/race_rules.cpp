/*
 * Formats race times for display and decides which checkpoints matter in the current type of race.
 */
#include "game/racingkit/race/race_rules.h"

#include "game/racingkit/race/track_markers.h"

namespace vesk::NOVK {

std::string RaceRules::FormatTime(float seconds) {
    // Negative times show as zero, and fractions of a hundredth are cut off: 75.5 s becomes 7550,
    // shown as 01:15:50.
    const auto hundredths = static_cast<long long>(std::max(seconds, 0.f) * 100);
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

bool RaceRules::counts(const Checkpoint& checkpoint) const {
    // Speed traps count only in a speed trap race, time checkpoints only in a checkpoint race.
    const bool trap = checkpoint.checkpointType == Checkpoint::CheckpointType::Speedtrap;
    return _raceType == (trap ? RaceType::SpeedTrap : RaceType::Checkpoints);
}

}  // namespace vesk::NOVK
