/*
 * Lets one ending per scene win, and marks the level's rules ended, if any.
 */
#include "game/common/outcome.h"

#include "game/common/level_rules.h"

namespace vesk {

bool claimEnding(Game& game) {
    if (!game.shared<Outcome>().claim()) return false;
    if (const auto level = game.scene.find<LevelRules>()) level->ended = true;
    return true;
}

}  // namespace vesk
