/*
 * Reads level numbers out of scene names and starts changes of scene. A normal change stores the
 * target's name and puts up the loading canvas; a direct load skips both.
 */
#include "game/common/scene_change.h"

#include "engine/core/text.h"
#include "game/common/preference_keys.h"

namespace vesk {

int levelNumber(std::string_view sceneName) {
    std::string digits(sceneName);
    std::erase_if(digits, [](char c) { return (c < '0' || c > '9') && c != '.'; });
    return parseNumber<int>(digits).value_or(0);
}

std::optional<int> levelAfter(std::string_view sceneName) {
    const int level = levelNumber(sceneName);
    // Comparing with the rebuilt name rules out "miniGame4", which also yields 4. "level100" still
    // leads to 101, and "level101" to nothing.
    if (level < 1 || level >= levelCount || sceneName != scenes::level(level)) return std::nullopt;
    return level + 1;
}

bool changingScene(Game& game) { return game.loadingScene() || game.scene.find<LoadingScreen>(); }

bool changeScene(Game& game, std::string name, Ref<Node> from) {
    // Checked first, so that a second request cannot overwrite the stored name or stack another
    // canvas.
    if (changingScene(game)) return false;
    game.prefs.setString(pref::sceneToLoad, std::move(name));
    game.scene.instantiate("Canvas_Zagr");
    if (from) from->root().setActive(false);
    return true;
}

std::shared_ptr<const SceneLoad> loadSceneOrMenu(Game& game, const std::string& name) {
    if (game.hasScene(name)) return game.loadScene(name);
    game.log.error("there is no scene '{}'", name);
    return game.loadScene(scenes::menu);
}

}  // namespace vesk
