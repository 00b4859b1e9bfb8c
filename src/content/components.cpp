/*
 * Makes the models, the sounds, the recipes for cars, city blocks and levels, and the `Course` and
 * `Drift` components known to a game.
 */
#include "content/components.h"

#include "content/cars/car_design.h"
#include "content/course/drift.h"
#include "content/course/level_recipe.h"
#include "content/models/model.h"
#include "content/sounds/sound_recipe.h"
#include "content/town/city_blocks.h"
#include "engine/scene/course.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerContent(Game& game, std::string vegetationOff) {
    defineModels(game.resources);
    defineSounds(game);
    game.registry().addRecipe("carDesign", expandCarDesign);
    game.registry().addRecipe("cityBlocks", expandCityBlocks);
    // The key is moved on here, so nothing after this may read it.
    addLevelRecipe(game.registry(), std::move(vegetationOff));
    game.registry().add<Course, Drift>();
}

}  // namespace vesk
