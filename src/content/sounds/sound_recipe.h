#pragma once

namespace vesk {

class Game;

/// Makes the recipes of `data/sounds/` into clips, and those of `data/instruments/` into instruments.
void defineSounds(Game& game);

}  // namespace vesk
