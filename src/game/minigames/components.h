#pragma once

namespace vesk {

class Game;

/// Makes this folder's components, assets and recipes known to a game.
void registerMinigames(Game& game);

}  // namespace vesk
