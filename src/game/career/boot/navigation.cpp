/*
 * Turns button presses, keys and touches into scene changes and the music that goes with them.
 * goTo and goWithMenuTheme touch the music only after changeScene has returned true. OnPress
 * instead picks an action from the name of its node, and for some names it only notes the
 * destination under pref::sceneToLoad, which zagr reads when it loads a scene.
 */
#include "game/career/boot/navigation.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/room_client.h"
#include "engine/ui/interface.h"
#include "game/common/music.h"
#include "game/common/preference_keys.h"

namespace vesk {
namespace {

bool contains(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

void leaveRooms(Game& game) {
    if (RoomClient* rooms = game.sharedIfMade<RoomClient>(); rooms && rooms->connected()) rooms->disconnect();
}

/// `music` is the share of the player's volume that suits the scene.
void goTo(Game& game, std::string name, float music, Ref<Node> from) {
    if (changeScene(game, std::move(name), from)) fadeMusic(game, music);
}

void goWithMenuTheme(Game& game, std::string name, float music, Ref<Node> from) {
    // A refused change leaves both the room and the music as they were.
    if (!changeScene(game, std::move(name), from)) return;
    leaveRooms(game);
    playMenuMusic(game, music);
}

}  // namespace

void returnToMenu(Game& game, Ref<Node> from) { goWithMenuTheme(game, scenes::menu, 1, from); }

void LoadLevelAssync::LoadLevels() { goTo(game(), scenes::levels, 0.5f, node()); }
void LoadLevelAssync::LoadShop() { goTo(game(), scenes::shop, 0.25f, node()); }
void LoadLevelAssync::LoadGarage() { goTo(game(), scenes::garage, 0.2f, node()); }
void LoadLevelAssync::LoadMiniGames() { goWithMenuTheme(game(), scenes::miniGames, 0.5f, node()); }

void LoadLevelAssync::LoadMenu() {
    // From a head-to-head scene the way back goes one level up, to the mini-games, and not
    // straight to the menu.
    if (scenes::isHeadToHead(scene().name()))
        LoadMiniGames();
    else
        returnToMenu(game(), node());
}

void LoadLevelAssync::loadMiniGame(int number) {
    // A scene without an IC lets the player through. With one, `verified` is false until its first
    // update, so a very early press gets the popup too.
    if (const Ref<IC> gate = scene().find<IC>(); gate && !gate->verified)
        scene().instantiate("CanvasIC");
    else
        goTo(game(), scenes::miniGame(number), 0, node());
}

void LoadLevelAssync::UniversalButtonBack() {
    // The match is by part of the name and is case-sensitive. A name that holds both words counts
    // as a level.
    if (contains(scene().name(), "level"))
        LoadLevels();
    else if (contains(scene().name(), "miniGame"))
        LoadMiniGames();
    else
        LoadMenu();
}

void LoadLevelAssync::OnPress() {
    // A press during a change is dropped, so it can't note another scene or hide a panel.
    if (changingScene(game())) return;
    const std::string& name = node().name();
    followName(name);
    if (name == "ButtonBackShop") {
        if (panelShop) panelShop->setActive(false);
    } else if (!levelName.empty() && !isOneOf(name, {"ButtonPlay", "ButtonMultiplayer", "ButtonFreeride"})) {
        // The three exceptions are compared as whole names, while followName looks for parts of
        // names: "ButtonPlay2" would play and still hide its parent. goToNextLevel may have filled
        // levelName just before this test.
        node().parent()->setActive(false);
    }
}

// The first match wins, so the order matters: a name with both "Restart" and "ButtonLevels"
// restarts. Names that match nothing, "ButtonBackShop" among them, note levelName as the scene to
// load.
void LoadLevelAssync::followName(const std::string& name) {
    if (name == "ButtonMenon")
        loadSceneOrMenu(game(), levelName);
    else if (name == "ButtonRestOnl")
        game().loadScene(scene().name());
    else if (contains(name, "Restart"))
        restart();
    else if (contains(name, "ButtonLevels"))
        prefs().setString(pref::sceneToLoad, scenes::levels);
    else if (contains(name, "ButtonPlay") || contains(name, "ButtonMultiplayer") ||
             contains(name, "ButtonFreeride"))
        playIfCarOwned();
    else if (contains(name, "ButtonNext"))
        goToNextLevel();
    else if (contains(name, "raceon"))
        node().get<AudioSource>()->play();
    else
        prefs().setString(pref::sceneToLoad, levelName);
}

void LoadLevelAssync::restart() {
    if (restartScene(game(), node())) leaveRooms(game());
}

void LoadLevelAssync::playIfCarOwned() {
    // One owned car is enough, whichever it is. The popup appears only when all five keys hold 0
    // or are missing.
    for (int car = 1; car <= 5; ++car)
        if (prefs().getInt(pref::carOwned(car)) != 0) {
            changeScene(game(), levelName, node());
            return;
        }
    scene().instantiate("UIRootNeedCar");
}

void LoadLevelAssync::goToNextLevel() {
    // After the last level levelAfter gives nothing, and levelName keeps the destination it
    // already had.
    if (const auto next = levelAfter(scene().name())) levelName = scenes::level(*next);
    changeScene(game(), levelName);
}

// Only a fresh press counts, so a key that is still down in the next scene changes nothing more.
void LoadLevelAssync::onUpdate() {
    const Input& input = game().shared<Input>();
    if (input.pressed(Key::R) && !input.held(Key::LeftAlt))
        restart();
    else if (input.pressed("Cancel") &&
             isOneOf(scene().name(), {scenes::garage, scenes::shop, scenes::levels}))
        changeScene(game(), scenes::menu, node());
}

// Asked again on every update, so the gate closes when the network is lost.
void IC::onUpdate() { verified = game().shared<Device>().reachable(); }

void LoadLevelsInput::onUpdate() {
    if (game().shared<Input>().anyPressed()) goTo(game(), scenes::levels, 0.5f, node());
}

void RestartLevelOnPress::onUpdate() {
    const Input& input = game().shared<Input>();
    const auto onInterface = [&](const Pointer& pointer) {
        return pointer.began && game().shared<Interface>().covers(pointer.position);
    };
    // With no pointers none_of is true, so a key alone restarts. A touch that begins on the
    // interface blocks the restart, even if a key is pressed in the same frame.
    if (input.anyPressed() && std::ranges::none_of(input.pointers(), onInterface)) restartScene(game());
}

void ScreeOrLanscape::onCreate() { game().shared<Device>().orientation = Device::Orientation::Landscape; }

}  // namespace vesk
