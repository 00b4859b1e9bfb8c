/*
 * Turns the input manager's commands into driving inputs and nitro for its node's vehicle, once a
 * frame. Pausing comes before the test for a computer driver, so the player can still pause while
 * an enabled `OpponentControl` drives; respawning and driving come after it. Without an input
 * manager the component switches itself off at the start, since `onUpdate` uses `input_`
 * unchecked.
 */
#include "game/racingkit/racers/player_control.h"

#include "engine/scene/game.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/vehicles/kit_vehicle.h"

namespace vesk::NOVK {

bool PlayerControl::mobile() const {
    return inputType == InputTypes::Mobile || (inputType == InputTypes::Automatic && game().options.touch);
}

void PlayerControl::onStart() {
    vehicle_ = AnyVehicle(node());
    input_ = scene().find<InputManager>();
    if (!input_) {
        log().error(
            "No Input Manager Found! Please Create an Input Manager by going to "
            "Window/Marrowline/RaceComponents");
        return setEnabled(false);
    }
    // The stored preference replaces the value set on the component, and only the exact text
    // "True" turns it on.
    autoAcceleration = prefs().getString(kitPref::autoAcceleration) == "True";
}

void PlayerControl::onUpdate() {
    DriverCommands commands = mobile()
                                  ? input_->screenCommands(mobileSteerType == MobileSteerType::TiltToSteer)
                                  : input_->desktopCommands();
    if (const auto race = scene().find<RaceRules>(); race && commands.pause) race->PauseRace();
    if (const auto driver = node().get<OpponentControl>(); driver && driver->enabled()) return;
    if (commands.respawn && dt() > 0) Respawn();
    if (autoAcceleration) commands.inputs.throttle = 1;
    SendInputs(commands.inputs, commands.nitro);
}

void PlayerControl::SendInputs(DrivingInputs inputs, bool nitro) {
    if (!vehicle_.kit) return;
    // The brake wins even over the full throttle that automatic acceleration has just set.
    if (inputs.brake > 0) inputs.throttle = 0;
    vehicle_.drive(inputs);
    vehicle_.kit->usingNitro = nitro;
}

void PlayerControl::Respawn() { node().get<Statistics>()->respawn(); }

}  // namespace vesk::NOVK
