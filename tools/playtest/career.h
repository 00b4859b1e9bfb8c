#pragma once

#include "playtest/player.h"

namespace vesk {

/// Plays the career on Normal from a fresh save, by taps and driving alone, and prints a line for each level
/// from `first` to `last`. Those before `first` are played too, since they open it, unless `skip` has the
/// save begin as though each had been won once with all its stars. True if all were won.
bool playCareer(Player& player, int first, int last, bool skip = false);

}  // namespace vesk
