#pragma once

namespace vesk {

class Game;

/// Makes the turret's components known to a game.
void registerTurret(Game& game);

}  // namespace vesk
