#pragma once

namespace vesk {

class Game;

/// Makes the wheel of fortune's components known to a game.
void registerWheel(Game& game);

}  // namespace vesk
