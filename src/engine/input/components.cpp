#include "engine/input/components.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {

void registerInput(Game& game) { game.shared<Input>(); }

}  // namespace vesk
