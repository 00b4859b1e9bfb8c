/*
 * After each scene load one component waits and puts up a prefab on the higher levels, while the
 * other asks the device for its network state in every frame and switches the notice and the panel
 * in opposite ways.
 */
#include "game/services/remote/internet_gate.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/common/only_one.h"
#include "game/common/scene_change.h"
#include "game/services/scene_loads.h"

namespace vesk {
namespace {

constexpr auto noticeTag = "ICT";

}  // namespace

void checkICnew::onCreate() { keepAsOnlyOne(node()); }

void checkICnew::onEnable() {
    SceneLoads::of(game()).connect(*this, [this] { start(check()); });
}

void checkICnew::onDisable() { SceneLoads::of(game()).disconnect(*this); }

Sequence checkICnew::check() {
    co_await seconds(0.5f);
    // The load signal comes before the new scene is built, so the name is read 0.5 s later. Level
    // 51 gets the prefab at 5 s, level 50 none.
    const std::string name = scene().name();
    co_await seconds(1);
    const int level = levelNumber(name);
    co_await seconds(3.5f);
    if (level > freeLevels) scene().instantiate("InternetChecker");
}

void ICnew::onUpdate() {
    if (game().shared<Device>().reachable()) {
        for (const Ref<Node>& notice : scene().findAllTagged(noticeTag)) notice->destroy();
        if (panelH) panelH->setActive(true);
    } else {
        if (!scene().findTagged(noticeTag)) scene().instantiate("CanvasIClevels");
        if (panelH) panelH->setActive(false);
    }
    if (loading) loading->setActive(false);
}

}  // namespace vesk
