#include "game/career/level/hints.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/career/level/finish_lines.h"
#include "game/common/outcome.h"

namespace vesk {
namespace {

const char* goalTerm(const GameManager& level) {
    if (level.chaseCar) return "goalChase";
    if (level.tugOfWar) return "goalTug";
    if (level.race || level.online) return "goalRace";
    if (level.enablePricep) return "goalTrailer";
    if (level.scene().find<TriggerRoadOff>()) return "goalRoad";
    return level.useTimer ? "goalClock" : "goalFinish";
}

}  // namespace

void DeviceHint::onUpdate() {
    // The ending's card stands where the hints do.
    if (decided(game())) return node().setActive(false);
    const bool onPad = game().shared<Input>().lastSource() == Input::Source::Gamepad;
    const Ref<Node> wanted = onPad ? gamepad : game().options.touch ? touch : keyboard;
    for (const Ref<Node>& hint : {keyboard, gamepad, touch})
        if (hint) hint->setActive(hint == wanted);
}

// A level that runs without the usual manager writes its own goal.
void LevelGoal::onStart() {
    if (const Ref<GameManager> level = GameManager::of(scene())) node().get<Label>()->term = goalTerm(*level);
}

}  // namespace vesk
