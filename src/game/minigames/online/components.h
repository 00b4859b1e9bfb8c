#pragma once

namespace vesk {

class Game;

/// Makes the online race's components known to a game.
void registerOnline(Game& game);

}  // namespace vesk
