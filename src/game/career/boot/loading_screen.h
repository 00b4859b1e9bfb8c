#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"

namespace vesk {

/// Loads the scene that `changeScene` has noted in the save, and shows how far it is.
class zagr final : public LoadingScreen {
public:
    std::shared_ptr<const SceneLoad> sceneLoadingOperation;
    Ref<Slider> missionLoadingProgressBar;
    Ref<Label> textt;  ///< the percentage; optional

    void StartLev() { start(LoadLevelAsync(prefs().getString(pref::sceneToLoad, scenes::menu))); }

    COMPONENT(zagr, FIELDS(missionLoadingProgressBar, textt), OPERATIONS(StartLev))

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { clock().timeScale = 1; }  // no pause outlives its scene
    Sequence LoadLevelAsync(std::string name);
    void giveUp();
};

/// Scales a canvas by the screen's shorter side.
class loadCanvas final : public Component {
public:
    Ref<Canvas> canvas;

    COMPONENT(loadCanvas, FIELDS(canvas))

private:
    void onStart() override;
};

}  // namespace vesk
