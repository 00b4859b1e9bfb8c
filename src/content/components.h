#pragma once

#include <string>

namespace vesk {

class Game;

/// Makes this folder's components, assets and recipes known to a game. `vegetationOff` names the save's flag
/// that hides the levels' trees and bushes.
void registerContent(Game& game, std::string vegetationOff);

}  // namespace vesk
