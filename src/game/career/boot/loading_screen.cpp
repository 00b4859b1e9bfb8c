#include "game/career/boot/loading_screen.h"

#include "engine/render/screen.h"

namespace vesk {

void zagr::onStart() {
    if (scene().name() == scenes::start) prefs().setString(pref::sceneToLoad, scenes::menu);
    StartLev();
}

Sequence zagr::LoadLevelAsync(std::string name) {
    co_await realSeconds(0.1f);
    sceneLoadingOperation = loadSceneOrMenu(game(), name);
}

void zagr::onUpdate() {
    if (!sceneLoadingOperation) return;
    if (sceneLoadingOperation->failed) return giveUp();
    const float progress = sceneLoadingOperation->progress;
    missionLoadingProgressBar->value = progress >= 0.9f ? 1 : progress;
    if (textt) textt->setText(fmt::format("{}%", std::lrint(missionLoadingProgressBar->value * 100)));
}

/// A scene whose data is broken leads to the menu, so that nobody is left watching the bar.
void zagr::giveUp() {
    if (sceneLoadingOperation->name == scenes::menu)
        game().quitting = true;
    else
        sceneLoadingOperation = game().loadScene(scenes::menu);
}

void loadCanvas::onStart() { canvas->match = game().shared<Screen>().aspect() < 1 ? 0 : 1; }

}  // namespace vesk
