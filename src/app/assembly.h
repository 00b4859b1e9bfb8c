#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// Options for a simulated run on the game's own data, storing nothing.
Options defaultOptions();

/// A game that knows every component, asset and recipe, with no scene loaded yet.
std::unique_ptr<Game> assembleGame(Options options);

}  // namespace vesk
