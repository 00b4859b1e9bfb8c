#include "game/career/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/career/audio/button_sounds.h"
#include "game/career/audio/music_player.h"
#include "game/career/boot/first_run.h"
#include "game/career/boot/loading_screen.h"
#include "game/career/boot/navigation.h"
#include "game/career/garage/money_counters.h"
#include "game/career/garage/showroom.h"
#include "game/career/garage/upgrades.h"
#include "game/career/level/components.h"
#include "game/career/menus/lifetimes.h"
#include "game/career/menus/screen_helpers.h"

namespace vesk {

void registerCareer(Game& game) {
    Registry& registry = game.registry();
    registry.add<UpDownVolume, UpDownVolume60, musicConstr>();
    registry.add<UpDownButtons, ButtonClickSound, ButtonClickSoundLevelEnter, ToggleClickSound>();
    registerLevel(registry);
    registry.add<menuMamag, zagr, loadCanvas>();
    registry.add<LoadLevelAssync, IC, LoadLevelsInput, RestartLevelOnPress, rest59, ScreeOrLanscape>();
    registry.add<DestroySec, DestroyRootGameobject, DisableSec, DestroyLikeThis, resto>();
    registry.add<CanvasHelper, fonScale, ExpandAnim, SpriteAtlasScript, detectLang, UXSAidleTime>();
    registry.add<KVT_CarSelectionExample, UpdateUpgrade, rpmoneyStart, MoneyAnimShop, DisableRewards>();
}

}  // namespace vesk
