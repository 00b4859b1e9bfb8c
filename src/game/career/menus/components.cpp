/*
 * Makes the menus' component types known to the registry in a single call, grouped roughly by the
 * header that declares them.
 */
#include "game/career/menus/components.h"

#include "engine/scene/registry.h"
#include "game/career/menus/developer_panel.h"
#include "game/career/menus/level_select.h"
#include "game/career/menus/lifetimes.h"
#include "game/career/menus/rate_prompt.h"
#include "game/career/menus/screen_helpers.h"
#include "game/career/menus/setting_sliders.h"
#include "game/career/menus/setting_toggles.h"
#include "game/career/widgets/screen_swipe.h"
#include "game/career/widgets/swipe_listener.h"

namespace vesk {

// The header only declares Registry, so callers can include it without the engine's registry. A
// new menu component needs an entry in this list as well as its own header.
void registerMenus(Registry& registry) {
    // These five come from lifetimes.h, and the next six from screen_helpers.h.
    registry.add<DestroySec, DestroyRootGameobject, DisableSec, DestroyLikeThis, resto>();
    registry.add<CanvasHelper, fonScale, ExpandAnim, SpriteAtlasScript, detectLang, UXSAidleTime>();
    registry.add<ScreenSwipe, TestEventListener, LevelEnter, ToggleLevStar, LevHard, levelPlay, LevelName>();
    registry.add<RatePrompt>();
    registry.add<ToggleDiff, ToggleGAS, ToggleGearBox, ToggleSteer, ToggleTab>();
    registry.add<ToggleParticles, ToggleSkidmarks, ToggleShadows, ToggleDriver, ToggleFPS>();
    registry.add<btnSizeSlider, btnTransparencySlider, accSlider>();
    registry.add<alfaMobileButtons, shadowSwitch, FrameRateCounter>();
    registry.add<NatureEnable>();
    // The developers' tools are registered along with the ordinary menus.
    registry.add<canvas_hack, PersistentDevPanel, enaB, BtnHack, Distance>();
}

}  // namespace vesk
