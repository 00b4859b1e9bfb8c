#pragma once

namespace vesk {

class Game;

/// Puts back what the save holds, under the keys that a new player's save is filled with, where no game could
/// have written it, so that no stored number can freeze or break a car or a setting. The log says what it
/// was.
void boundCareerSave(Game& game);

}  // namespace vesk
