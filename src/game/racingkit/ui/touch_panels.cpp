/*
 * Sets up the touch controls once a mobile player control is in the scene. It picks the panel from
 * the stored preference, then hands the driving buttons to InputManager and handles clicks on the
 * others itself. The panel has to be switched on before the buttons are bound, because only an
 * active panel is searched.
 */
#include "game/racingkit/ui/touch_panels.h"

#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "game/racingkit/cameras/player_camera.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/ui/race_screens.h"

namespace vesk::NOVK {

void MobileControlManager::onCreate() {
    // Only a missing choice is filled in; one already made stays.
    if (!prefs().has(kitPref::mobileControls)) prefs().setString(kitPref::mobileControls, "Touch");
}

void MobileControlManager::onUpdate() {
    // The player's vehicle comes with the race, after the screens.
    if (playerControl) return;
    if (const auto control = scene().find<PlayerControl>(); control && control->mobile())
        UpdateControls(*control);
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
    // Ends the search in onUpdate(), and has to be set by the time a click asks for a respawn.
    playerControl = control;
    SetMobileUiButtons();
}

void MobileControlManager::SetMobileUiButtons() {
    const auto input = scene().find<InputManager>();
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
        // The action is captured by value, as the click comes long after this call has returned.
        default: button.node().get<Button>()->clicked.connect(*this, [this, action] { click(action); });
    }
}

void MobileControlManager::click(UIButton::ButtonAction action) const {
    using enum UIButton::ButtonAction;
    if (action == Respawn) playerControl->Respawn();
    // The camera and the screens are looked up at each click, and a scene without them ignores it.
    if (const auto camera = scene().find<PlayerCamera>(); camera && action == SwitchCamera)
        camera->SwitchCameras();
    if (const auto screens = scene().find<RaceUI>(); screens && action == Pause) screens->PauseResume();
}

}  // namespace vesk::NOVK
