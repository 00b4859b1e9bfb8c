#pragma once

#include "game/common/scene_change.h"

namespace vesk {

/// Leaves the online race and goes to the menu, with its music.
void returnToMenu(Game& game, Ref<Node> from);

/// Where a button leads. It also answers R, which restarts the scene, and Escape in the menus.
class LoadLevelAssync final : public Component {
public:
    std::string levelName;
    Ref<Node> panelShop;             ///< closed by the button "ButtonBackShop"
    Ref<Node> loadPanel, soundBman;  ///< not read
    bool showAds = false;            ///< not read

    void LoadLevels();
    void LoadMiniGames();
    void LoadMenu();
    void LoadShop();
    void LoadGarage();
    void LoadMiniGame1() { loadMiniGame(1); }
    void LoadMiniGame2() { loadMiniGame(2); }
    void LoadMiniGame3() { loadMiniGame(3); }
    void LoadMiniGame4() { loadMiniGame(4); }
    void LoadMiniGame5() { loadMiniGame(5); }
    void LoadMiniGame6() { loadMiniGame(6); }
    void UniversalButtonBack();
    void OnPress();  ///< does what the name of its node says

    COMPONENT(LoadLevelAssync, FIELDS(levelName, panelShop, loadPanel, soundBman, showAds),
              OPERATIONS(LoadLevels, LoadMiniGames, LoadMenu, LoadShop, LoadGarage, UniversalButtonBack,
                         OnPress),
              OPERATIONS(LoadMiniGame1, LoadMiniGame2, LoadMiniGame3, LoadMiniGame4, LoadMiniGame5,
                         LoadMiniGame6))

private:
    void onUpdate() override;
    void loadMiniGame(int number);
    void followName(const std::string& name);
    void restart();
    void playIfCarOwned();
    void goToNextLevel();
};

/// While one is in the scene, the mini-games open only with a network.
class IC final : public Component {
public:
    bool verified = false;

    COMPONENT(IC, FIELDS(verified))

private:
    void onStart() override { clock().timeScale = 1; }
    void onUpdate() override;
};

/// Any key or touch leads to the level select.
class LoadLevelsInput final : public Component {
public:
    COMPONENT(LoadLevelsInput)

private:
    void onUpdate() override;
};

/// Any key, or a touch beside the interface, restarts the scene.
class RestartLevelOnPress final : public Component {
public:
    COMPONENT(RestartLevelOnPress)

private:
    void onUpdate() override;
};

/// Restarts the scene, for a button to call.
class rest59 final : public Component {
public:
    void Rest() { restartScene(game()); }

    COMPONENT(rest59, OPERATIONS(Rest))
};

/// Turns the screen to landscape.
class ScreeOrLanscape final : public Component {
public:
    COMPONENT(ScreeOrLanscape)

private:
    void onCreate() override;
};

}  // namespace vesk
