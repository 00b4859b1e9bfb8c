#pragma once

namespace vesk {

class Game;

/// Makes the endless road's components known to a game.
void registerLanes(Game& game);

}  // namespace vesk
