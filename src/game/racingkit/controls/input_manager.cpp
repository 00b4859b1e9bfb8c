/*
 * Turns raw input into the commands that the vehicle, the race and the camera read. onUpdate()
 * keeps inputDevice on the device used last, and desktopCommands() and cameraCommands() pick their
 * bindings by it. screenCommands() ignores the device and reads the buttons bound in mobileInput.
 */
#include "game/racingkit/controls/input_manager.h"

#include "engine/scene/game.h"

namespace vesk::NOVK {

void InputManager::onCreate() {
    if (dontDestroyOnLoad) node().keepAcrossScenes();
}

void InputManager::onUpdate() {
    const Input::Source source = game().shared<Input>().lastSource();
    // A pointer event says nothing about keyboard or gamepad, so it leaves the device as it was.
    if (!autoDetectInputDevice || source == Input::Source::Pointer) return;
    const bool pad = source == Input::Source::Gamepad;
    const InputDevice device = pad ? InputDevice::XboxController : InputDevice::Keyboard;
    // exchange() stores the new device and returns the old one, so only a real change is logged.
    if (std::exchange(inputDevice, device) != device)
        log().info("Switched to {} input", pad ? "Controller" : "Keyboard");
}

DriverCommands InputManager::desktopCommands() const {
    const Input& input = game().shared<Input>();
    if (inputDevice == InputDevice::Keyboard) {
        const KeyboardInput& keys = keyboardInput;
        // One axis serves both pedals: -0.4 gives throttle 0 and brake 0.4.
        const float pedals = input.axis(keys.verticalAxis);
        return {{clamp01(pedals), clamp01(-pedals), clamp01(input.axis(keys.handbrakeAxis)),
                 input.axis(keys.horizontalAxis)},
                input.held(keys.nitroKey),
                input.pressed(keys.respawnKey),
                input.pressed(keys.pauseKey)};
    }
    const XboxControllerInput& pad = xboxControllerInput;
    return {{clamp01(input.axis(pad.verticalAxis)), clamp01(input.axis(pad.negativeVerticalAxis)),
             static_cast<float>(input.held(pad.handbrakeButton)), input.axis(pad.horizontalAxis)},
            input.held(pad.nitroButton),
            input.held(pad.respawnButton),
            input.pressed(pad.pauseButton)};
}

DriverCommands InputManager::screenCommands(bool tiltSteers) const {
    // A slot without a button reads as 0, so a panel need not offer every control.
    const auto value = [](const Ref<UIButton>& button) { return button ? button->inputValue : 0; };
    const MobileInput& buttons = mobileInput;
    // Both steering buttons fully held cancel out: 1 - 1 = 0.
    const float steer =
        tiltSteers ? game().shared<Input>().tilt().x : value(buttons.steerRight) - value(buttons.steerLeft);
    // Respawn and pause stay false here, because their screen buttons act through
    // MobileControlManager::click().
    return {{value(buttons.accelerate), value(buttons.brake), value(buttons.handBrake), steer},
            buttons.nitro && buttons.nitro->buttonPressed};
}

CameraCommands InputManager::cameraCommands() const {
    const Input& input = game().shared<Input>();
    // Generic because the two binding records share member names but not types: keys in one,
    // button names in the other.
    const auto readWith = [&](const auto& bindings) {
        return CameraCommands{input.pressed(bindings.switchCamera),
                              input.held(bindings.cameraLookLEFT),
                              input.held(bindings.cameraLookRIGHT),
                              input.held(bindings.cameraLookBACK),
                              {input.axis(bindings.orbitXaxis), input.axis(bindings.orbitYaxis)}};
    };
    return inputDevice == InputDevice::Keyboard ? readWith(keyboardInput) : readWith(xboxControllerInput);
}

}  // namespace vesk::NOVK
