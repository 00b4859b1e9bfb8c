#pragma once

#include <set>

#include "playtest/player.h"

namespace vesk {

/// What a monkey did, and a digest of where it left the game: the same seed gives the same digest.
struct MonkeyRun {
    int actions = 0;
    float seconds = 0;  ///< simulated
    std::set<std::string> scenes;
    int rivals = 0;        ///< that came to the online race, and left
    int rivalResults = 0;  ///< results checked in the online race after a rival left
    std::uint64_t digest = 0;
};

/// Taps, drags, presses keys, resizes the screen and cuts the network at random for that much simulated time,
/// starting from a scene that the seed picks: one of `scenes`, or of all when none are given. Throws with the
/// seed, the time and the last actions on a logged error, a negative balance or a screen that nothing leads
/// away from.
MonkeyRun playMonkey(Player& player, std::uint64_t seed, float seconds, std::vector<std::string> scenes = {});

}  // namespace vesk
