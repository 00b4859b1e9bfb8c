/*
 * Registers the career's component types with the game's registry, some directly and the rest
 * through the functions of their areas, and then has the save checked.
 */
#include "game/career/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/career/audio/button_sounds.h"
#include "game/career/audio/music_player.h"
#include "game/career/boot/first_run.h"
#include "game/career/boot/loading_screen.h"
#include "game/career/boot/navigation.h"
#include "game/career/boot/save_bounds.h"
#include "game/career/garage/components.h"
#include "game/career/level/components.h"
#include "game/career/menus/components.h"

namespace vesk {

void registerCareer(Game& game) {
    Registry& registry = game.registry();
    registry.add<UpDownVolume, UpDownVolume60, musicConstr>();
    registry.add<UpDownButtons, ButtonClickSound, ButtonClickSoundLevelEnter, ToggleClickSound>();
    registerLevel(registry);
    registry.add<menuMamag, zagr, loadCanvas>();
    registry.add<LoadLevelAssync, IC, LoadLevelsInput, RestartLevelOnPress, rest59, ScreeOrLanscape>();
    registerMenus(registry);
    registerGarage(registry);
    // A save without keys passes through unchanged; filling it is left to menuMamag::onCreate,
    // which does so when "started" reads 0.
    boundCareerSave(game);
}

}  // namespace vesk
