/*
 * Declares the kit's input bindings, the on-screen button and the command records that carry a
 * frame's input to its users. InputManager reads the bindings and fills the records, while each
 * UIButton keeps its own value, which InputManager polls through the slots of MobileInput. Those
 * slots are filled at run time, so they stay empty until a touch panel is bound.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer_handler.h"
#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

/// A button on the screen whose value swells while it is held.
class UIButton final : public Component, public PointerHandler {
public:
    // Accelerate to Nitro are polled through the slots of MobileInput; SwitchCamera, Respawn and
    // Pause act once for each click.
    enum class ButtonAction {
        Accelerate,
        Brake,
        Handbrake,
        SteerLeft,
        SteerRight,
        Nitro,
        SwitchCamera,
        Respawn,
        Pause
    };

    ButtonAction buttonAction = ButtonAction::Accelerate;
    // Sets the rise and the fall alike: at 1.5 a full press takes about 0.67 s to reach 1.
    float inputSensitivity = 1.5f;  ///< a second
    float inputValue = 0;           ///< 0 to 1
    bool buttonPressed = false;

    void onPointerDown(const PointerEvent&) override { buttonPressed = true; }
    void onPointerUp(const PointerEvent&) override { buttonPressed = false; }

    COMPONENT(UIButton, FIELDS(buttonAction, inputSensitivity, inputValue, buttonPressed))

private:
    // The bool serves as the goal, 1 while held and 0 after release.
    void onUpdate() override { inputValue = moveTowards(inputValue, buttonPressed, inputSensitivity * dt()); }
    // Clears both, so that a button hidden under a finger does not come back still pressed.
    void onDisable() override { inputValue = buttonPressed = false; }
};

/// What the player asks of the vehicle and the race in this frame.
struct DriverCommands {
    // The records are filled by position in input_manager.cpp, so a new or moved member here needs
    // the same change there.
    DrivingInputs inputs;
    bool nitro = false, respawn = false, pause = false;
};

/// What the player asks of the camera in this frame.
struct CameraCommands {
    // switchCamera is true only in the frame of the press; the three looks last as long as their
    // button is held.
    bool switchCamera = false, left = false, right = false, back = false;
    Vec2 orbit;
};

/// The kit's bindings, and which device is in use. Texts name axes and buttons of `settings/input.yaml`.
class InputManager final : public Component {
public:
    enum class InputDevice { Keyboard, XboxController };
    struct KeyboardInput {
        // Throttle and brake share verticalAxis, its positive half for one and its negative half
        // for the other.
        std::string verticalAxis = "Vertical", horizontalAxis = "Horizontal", handbrakeAxis = "Jump";
        Key nitroKey = Key::LeftShift, respawnKey = Key::Enter, pauseKey = Key::Escape;
        Key switchCamera = Key::V, cameraLookLEFT = Key::Q, cameraLookRIGHT = Key::E, cameraLookBACK = Key::C;
        std::string orbitXaxis = "Mouse X", orbitYaxis = "Mouse Y";
        RECORD(KeyboardInput,
               FIELDS(verticalAxis, horizontalAxis, handbrakeAxis, nitroKey, respawnKey, pauseKey,
                      switchCamera, cameraLookLEFT, cameraLookRIGHT, cameraLookBACK, orbitXaxis, orbitYaxis))
    };
    struct XboxControllerInput {
        // Throttle and brake have an axis each here, so both can be read at once.
        std::string verticalAxis = "RT", negativeVerticalAxis = "LT", horizontalAxis = "LeftAnalogHorizontal";
        std::string handbrakeButton = "B", nitroButton = "A", respawnButton = "Y", pauseButton = "Start";
        std::string switchCamera = "Back", cameraLookLEFT = "LB", cameraLookRIGHT = "RB",
                    cameraLookBACK = "RightAnalogueClick";
        std::string orbitXaxis = "RightAnalogHorizontal", orbitYaxis = "RightAnalogVertical";
        RECORD(XboxControllerInput,
               FIELDS(verticalAxis, negativeVerticalAxis, horizontalAxis, handbrakeButton, nitroButton,
                      respawnButton, pauseButton, switchCamera, cameraLookLEFT, cameraLookRIGHT,
                      cameraLookBACK, orbitXaxis, orbitYaxis))
    };
    // Has no RECORD and is missing from the fields below, unlike the other two bindings.
    struct MobileInput {
        Ref<UIButton> accelerate, brake, handBrake, nitro, steerRight, steerLeft;
    };

    InputDevice inputDevice = InputDevice::Keyboard;
    // dontDestroyOnLoad is read only in onCreate(), so changing it later has no effect.
    bool autoDetectInputDevice = true, dontDestroyOnLoad = false;
    KeyboardInput keyboardInput;
    XboxControllerInput xboxControllerInput;
    MobileInput mobileInput;

    DriverCommands desktopCommands() const;
    DriverCommands screenCommands(bool tiltSteers) const;
    CameraCommands cameraCommands() const;

    COMPONENT(InputManager, FIELDS(inputDevice, autoDetectInputDevice, dontDestroyOnLoad, keyboardInput,
                                   xboxControllerInput))

private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace vesk::NOVK
