/*
 * Sets up one car button from its node's name, the save and the level, and asks the manager for
 * that car when it is pressed. The car must be both owned and allowed by the level for the button
 * to answer. The first press disables the picker's canvas, which shuts out later ones while the
 * canvas waits a second to be destroyed.
 */
#include "game/career/level/car_picker.h"

#include "engine/animation/node_tweens.h"
#include "engine/core/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "game/career/boot/navigation.h"
#include "game/common/outcome.h"

namespace vesk {

void startGaragePress::onStart() {
    GM = GameManager::of(scene());
    // This has to come before the ownership check below, so that cars 1 to 3 count as owned even
    // in a new save.
    for (const int starter : {1, 2, 3}) prefs().setInt(pref::carOwned(starter), 1);

    const int number = parseNumber<int>(node().name()).value_or(0);
    const bool owned = prefs().getInt(pref::carOwned(number)) == 1;
    canPress = GM->CheckCar(number);
    node().get<Button>()->interactable = owned && canPress;
    notOwned->setActive(!owned);
    spriteStop->setActive(!canPress);
    if (!owned) return;
    node().setLocalPosition({-550, 550, 0});
    moveLocalTo(*this, node(), {}, {.seconds = 1.12f, .ease = Ease::OutExpo});
}

void startGaragePress::OnPress() {
    Canvas& picker = *node().root().get<Canvas>();
    if (!picker.enabled()) return;  // two buttons pressed in one frame
    picker.setEnabled(false);
    picker.node().destroyAfter(1);
    GM->node().send(GM->online ? "Spawn" : "SpawnPcar", node().name());
}

void startGaragePress::onUpdate() {
    // A scene decided while its cars are offered has no car left to give.
    if (decided(game())) node().root().destroy();
}

void startGaragePress::Leave() { returnToMenu(game(), node()); }

}  // namespace vesk
