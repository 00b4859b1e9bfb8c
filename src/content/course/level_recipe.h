#pragma once

#include <string>

namespace vesk {

class Registry;

/// Lets a scene, or any node of one, be a landscape with a course through it (see docs/levels.md). Where the
/// save's flag `vegetationOff` is 1 the game hides the trees and bushes, and the ground takes none of their
/// shade.
void addLevelRecipe(Registry& registry, std::string vegetationOff);

}  // namespace vesk
