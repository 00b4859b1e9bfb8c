#pragma once

namespace vesk {

class Game;

/// Makes the chase's components known to a game.
void registerChase(Game& game);

}  // namespace vesk
