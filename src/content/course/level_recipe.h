#pragma once

namespace vesk {

class Registry;

/// Lets a scene, or any node of one, be a landscape with a course through it (see docs/levels.md).
void addLevelRecipe(Registry& registry);

}  // namespace vesk
