/*
 * Adds the animator to the game's registry, so that scenes can name it.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerAnimation(Game& game) { game.registry().add<Animator>(); }

}  // namespace vesk
