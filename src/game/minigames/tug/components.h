#pragma once

namespace vesk {

class Game;

/// Makes the tug of war's components known to a game.
void registerTug(Game& game);

}  // namespace vesk
