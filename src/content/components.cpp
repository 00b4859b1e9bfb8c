#include "content/components.h"

#include "engine/scene/course.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerContent(Game& game) { game.registry().add<Course>(); }

}  // namespace vesk
