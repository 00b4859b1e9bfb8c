#pragma once

// The names of these values are stored in the save, "Meduim" included.
namespace vesk::NOVK {

enum class RaceType { Circuit, LapKnockout, TimeTrial, SpeedTrap, Checkpoints, Elimination, Drift };
enum class RaceState { StartingGrid, Racing, Paused, Complete, KnockedOut, Replay };
enum class TimerType { CountUp, CountDown };
enum class AiDifficulty { Custom, Easy, Meduim, Hard };

inline constexpr int mostLaps = 1000;

}  // namespace vesk::NOVK
