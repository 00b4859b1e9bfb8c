#pragma once

#include <istream>

#include "playtest/player.h"

namespace vesk {

/// Plays a script, line by line. Throws with the first line that fails.
void playScript(Player& player, std::istream& script, const std::string& name,
                const std::filesystem::path& out);

}  // namespace vesk
