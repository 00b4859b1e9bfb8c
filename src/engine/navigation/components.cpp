/*
 * Adds the navigation surface and the navigation agent to the game's registry of components.
 */
#include "engine/navigation/components.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerNavigation(Game& game) { game.registry().add<NavSurface, NavAgent>(); }

}  // namespace vesk
