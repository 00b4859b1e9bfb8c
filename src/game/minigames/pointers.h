#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// Whether a pointer went down over the interface in this frame: such a touch pressed a button, and plays no
/// part in the game.
bool pointerOnInterface(Game& game);

}  // namespace vesk
