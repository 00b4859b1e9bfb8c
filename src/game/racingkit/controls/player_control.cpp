/*
 * Carries the player's commands to the vehicle, and sets up the touch controls they may come from.
 * Each frame PlayerControl takes one set of commands from InputManager, deals with pause and
 * respawn, and passes the rest to the vehicle. MobileControlManager shows the chosen panel and
 * puts its buttons into InputManager's slots. Its UpdateControls() must run before a click on
 * Respawn, since that click uses the control stored there.
 */
#include "game/racingkit/controls/player_control.h"

#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "game/racingkit/cameras/player_camera.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/race/race_manager.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/ui/race_screens.h"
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
        // onUpdate() uses input_ without a check, so it must not run without an input manager.
        return setEnabled(false);
    }
    // The stored preference replaces whatever value the field was given.
    autoAcceleration = prefs().getString(kitPref::autoAcceleration) == "True";
    if (const auto panels = scene().find<MobileControlManager>(); panels && mobile())
        panels->UpdateControls(*this);
}

void PlayerControl::onUpdate() {
    DriverCommands commands = mobile()
                                  ? input_->screenCommands(mobileSteerType == MobileSteerType::TiltToSteer)
                                  : input_->desktopCommands();
    // Pausing comes before the tests below, so it also works while the computer drives and while
    // time stands still.
    if (const auto race = scene().find<RaceManager>(); race && commands.pause) race->PauseRace();
    if (const auto driver = node().get<OpponentControl>(); driver && driver->enabled()) return;
    // dt() is 0 while the race is paused, which blocks a respawn then.
    if (commands.respawn && dt() > 0) Respawn();
    if (autoAcceleration) commands.inputs.throttle = 1;
    SendInputs(commands.inputs, commands.nitro);
}

void PlayerControl::SendInputs(DrivingInputs inputs, bool nitro) {
    if (!vehicle_.kit) return;
    // The brake wins, even over automatic acceleration: throttle 1 with brake 0.2 becomes 0 with
    // 0.2.
    if (inputs.brake > 0) inputs.throttle = 0;
    vehicle_.drive(inputs);
    vehicle_.kit->usingNitro = nitro;
}

void PlayerControl::Respawn() { node().get<Statistics>()->respawn(); }

void MobileControlManager::onCreate() {
    // Writes the default only where no choice is stored yet.
    if (!prefs().has(kitPref::mobileControls)) prefs().setString(kitPref::mobileControls, "Touch");
}

void MobileControlManager::UpdateControls(PlayerControl& control) {
    using enum PlayerControl::MobileSteerType;
    // Any other stored style leaves both panels and the steering type as they are.
    if (const std::string style = prefs().getString(kitPref::mobileControls);
        style == "Touch" || style == "Tilt") {
        touchPanel->setActive(style == "Touch");
        tiltPanel->setActive(style == "Tilt");
        control.mobileSteerType = style == "Touch" ? TouchSteer : TiltToSteer;
    }
    if (gauges) gauges->setLocalPosition(gaugesShift);
    playerControl = control;
    // Comes last, because only the panel that is active by now gets its buttons bound.
    SetMobileUiButtons();
}

void MobileControlManager::SetMobileUiButtons() {
    const auto input = scene().find<InputManager>();
    // Both panels may hold a button for the same action, so binding the hidden one too could
    // overwrite a slot with a button nobody can press.
    for (const Ref<Node>& panel : {touchPanel, tiltPanel})
        if (input && panel->activeSelf())
            for (const auto& button : panel->getAllInChildren<UIButton>()) bind(*button, input->mobileInput);
}

void MobileControlManager::bind(UIButton& button, InputManager::MobileInput& slots) {
    using enum UIButton::ButtonAction;
    switch (const auto action = button.buttonAction) {
        case Accelerate: slots.accelerate = button; break;
        case Brake: slots.brake = button; break;
        case Handbrake: slots.handBrake = button; break;
        case SteerLeft: slots.steerLeft = button; break;
        case SteerRight: slots.steerRight = button; break;
        case Nitro: slots.nitro = button; break;
        // The remaining actions happen once for each click and have no slot. Their node needs a
        // Button beside the UIButton.
        default: button.node().get<Button>()->clicked.connect(*this, [this, action] { click(action); });
    }
}

void MobileControlManager::click(UIButton::ButtonAction action) const {
    using enum UIButton::ButtonAction;
    if (action == Respawn) playerControl->Respawn();
    if (const auto camera = scene().find<PlayerCamera>(); camera && action == SwitchCamera)
        camera->SwitchCameras();
    if (const auto screens = scene().find<RaceUI>(); screens && action == Pause) screens->PauseResume();
}

}  // namespace vesk::NOVK
