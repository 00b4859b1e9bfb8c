/*
 * Gives developers shortcuts through the game and measures a car's height. Both panels share the
 * helpers for changing scenes, clearing the save and finishing a level. The cheats either write
 * preferences directly or act on objects found in the running scene, and do nothing where those
 * are absent. A press counter uncovers a hidden button, and a floating label shows distances found
 * by raycasts.
 */
#include "game/career/menus/developer_panel.h"

#include "engine/physics/physics.h"
#include "game/career/level/finish_lines.h"
#include "game/common/balance.h"
#include "game/common/only_one.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

constexpr int lastStoryLevel = 60, lastStarredLevel = 58;

/// The scenes in the order that the game lists them.
std::vector<std::string> sceneOrder() {
    // The jump to the next scene depends on this order: the last level is followed by the garage,
    // and the sixth mini-game by nothing.
    std::vector<std::string> order{scenes::start, scenes::menu, scenes::levels};
    for (int level = 1; level <= levelCount; ++level) order.push_back(scenes::level(level));
    for (const char* name : {scenes::garage, scenes::shop, scenes::miniGames}) order.emplace_back(name);
    for (int game = 1; game <= 6; ++game) order.push_back(scenes::miniGame(game));
    return order;
}

void jumpToNextScene(Game& game) {
    const auto order = sceneOrder();
    const auto here = std::ranges::find(order, game.scene.name());
    // The first test must stay first, because stepping past the end iterator is undefined. A scene
    // that is not in the list is treated like the last one.
    if (here == order.end() || here + 1 == order.end()) return game.log.info("no scene follows this one");
    loadSceneOrMenu(game, *(here + 1));
}

void forgetEverything(Game& game) {
    game.prefs.removeAll();
    game.prefs.commit();
}

/// Ends the level at its first finish line as a win, with or without the stars.
void completeLevel(Scene& scene, bool withStars) {
    if (const Ref<FinishEnter> finish = scene.find<FinishEnter>()) finish->Hack(withStars ? 3 : 0);
}

// Rounded to whole centimetres and padded to two digits: 0.234 gives "23 cm" and 0.05 gives "05
// cm".
std::string centimetres(float metres) { return fmt::format("{:02d} cm", roundToInt(metres * 100)); }

}  // namespace

void canvas_hack::onEnable() { keepAsOnlyOne(node().root()); }

void canvas_hack::opalllev() {
    for (int level = 1; level <= lastStoryLevel; ++level) prefs().setInt(pref::levelOpen(level), 1);
}

void canvas_hack::opallStars() {
    for (int level = 1; level <= lastStarredLevel; ++level) prefs().setInt(pref::levelStars(level), 3);
}

void canvas_hack::carson() {
    for (int car = 1; car <= carCount; ++car) prefs().setInt(pref::carOwned(car), 1);
}

void canvas_hack::mr() {
    pay(prefs(), Currency::Money, 200000);
    pay(prefs(), Currency::RP, 4000);
}

void canvas_hack::FinishLevel() {
    // Stars come before the finish, so they are already marked when the car enters it. Those taken
    // earlier are skipped, and the level is told once for each newly taken one.
    for (const auto& star : scene().findAll<checkCollider>()) {
        if (star->checkeded) continue;
        star->checkeded = true;
        if (const auto level = GameManager::of(scene())) level->CheckCheckpoints();
    }
    const Ref<FinishEnter> finish = scene().find<FinishEnter>();
    const Ref<Node> car = scene().findTagged("Player");
    // Without a tagged car this stays empty, and the finish is then not entered.
    const Ref<Collider> body = car ? car->getInChildren<Collider>() : Ref<Collider>{};
    if (finish && body) finish->enter(*body);
}

void canvas_hack::JumpLevel() { jumpToNextScene(game()); }

void canvas_hack::dlete() { forgetEverything(game()); }

void canvas_hack::ShowH() {
    if (const Ref<Node> ads = scene().findTagged("MobieAdsScripts")) ads->send("ShowExampleCanvas");
}

void canvas_hack::Measure(bool shown) {
    // Switching the component also shows or hides its label, through onEnable and onDisable.
    for (const Ref<Node>& car : scene().findAllTagged("Player"))
        for (const Ref<Distance>& aid : car->getAllInChildren<Distance>()) aid->setEnabled(shown);
}

std::string canvas_hack::GetAndroidAdvertiserId() {
    log().info("this device has no advertising identifier");
    return {};
}

void PersistentDevPanel::onStart() { keepAsOnlyOne(node().root()); }

void PersistentDevPanel::JumpNext() { jumpToNextScene(game()); }

void PersistentDevPanel::Destr() { forgetEverything(game()); }

void PersistentDevPanel::CompleteLevel() { completeLevel(scene(), true); }

void PersistentDevPanel::CompleteLevelwithoutCheckpoints() { completeLevel(scene(), false); }

void PersistentDevPanel::AddMoney() { pay(prefs(), Currency::Money, 10000); }

void PersistentDevPanel::AddRP() { pay(prefs(), Currency::RP, 1000); }

void enaB::Enn() {
    // Counts before comparing, so presses 1 to 100 return here and the 101st reveals the button.
    if (++i < pressesToReveal) return;
    if (btn) btn->setActive(true);
    node().setActive(false);
}

void Distance::onStart() {
    Node& label = scene().create("Text3D", node());
    label.setLocalPosition({0, 1, 0});
    TextMesh& mesh = label.add<TextMesh>();
    // This comes to 0.22.
    mesh.size = 0.05f * 44 / 10;  // a character size of 0.05 at a font size of 44, in metres
    mesh.billboard = true;
    text = mesh;
}

void Distance::onEnable() {
    // The label is made in onStart, so there may be none yet at the first enabling.
    if (text) text->node().setActive(true);
}

void Distance::onDisable() {
    if (text) text->node().setActive(false);
}

void Distance::onUpdate() {
    Physics& physics = game().shared<Physics>();
    // The ray down must not stop at the car's own body, so the whole hierarchy under the root is
    // ignored.
    const CastFilter filter{.ignore = &node().root()};
    const auto ground = physics.raycast(node().position(), -axis::up, 1000, filter);
    // With no ground within 1000 the label keeps its last text.
    if (!ground || !text) return;
    if (COM) {
        text->text = "Com до земли: " + centimetres(ground->distance);
        return;
    }
    // Cast back up from the ground without the filter, so that it can hit the car's own underside.
    // A body 0.18 above the ground reads "18 cm".
    if (const auto body = physics.raycast(ground->point, axis::up, 1000))
        text->text = "Клиренс: " + centimetres(body->distance);
}

}  // namespace vesk
