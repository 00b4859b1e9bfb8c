#pragma once

#include <string>

#include "engine/scene/game.h"

namespace vesk {

inline constexpr int levelCount = 101;

namespace scenes {
inline constexpr auto start = "loadscene";
inline constexpr auto menu = "menu";
inline constexpr auto levels = "levels";
inline constexpr auto shop = "shop";
inline constexpr auto garage = "garage";
inline constexpr auto miniGames = "minigames";
inline std::string level(int number) { return "level" + std::to_string(number); }
inline std::string miniGame(int number) { return "miniGame" + std::to_string(number); }
inline bool isHeadToHead(std::string_view name) { return name == miniGame(4) || name == miniGame(6); }
}  // namespace scenes

/// The number in a scene's name: 12 for "level12", and 0 where there is none.
int levelNumber(std::string_view sceneName);
/// The level that follows; nothing for the last, and for a scene that is no level.
std::optional<int> levelAfter(std::string_view sceneName);

/// Base of the loading canvas's component. While one stands, a change of scene is under way.
class LoadingScreen : public Component {};

bool changingScene(Game& game);

/// Goes to a scene behind the loading canvas, and hides the screen that `from` is on, if given.
/// Does nothing, and gives false, while another change is under way.
bool changeScene(Game& game, std::string name, Ref<Node> from = {});

/// The same scene anew.
inline bool restartScene(Game& game, Ref<Node> from = {}) {
    return changeScene(game, game.scene.name(), from);
}
/// Starts loading with no loading canvas. A scene that does not exist logs an error and leads to the menu.
std::shared_ptr<const SceneLoad> loadSceneOrMenu(Game& game, const std::string& name);

}  // namespace vesk
