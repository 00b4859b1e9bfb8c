/*
 * Hooks input into a game by asking for its shared Input and registering IdlePace.
 */
#include "engine/input/components.h"

#include "engine/input/idle_pace.h"
#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerInput(Game& game) {
    game.shared<Input>();
    game.registry().add<IdlePace>();
}

}  // namespace vesk
