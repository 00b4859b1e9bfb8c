#include "content/components.h"

#include "content/models/model.h"
#include "engine/scene/course.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerContent(Game& game) {
    defineModels(game.resources);
 game.registry().add<Course>(); }

}  // namespace vesk
