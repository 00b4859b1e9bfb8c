/*
 * Redraws a picture of a gamepad from the current input on each update. The base class turns named
 * axes and buttons into colours and offsets, and each derived screen supplies the names for its
 * own images. Nothing is remembered between updates, so a control that is let go returns to its
 * resting look by itself.
 */
#include "game/bikes/testscene/pad_screens.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {
namespace {

constexpr float stickTravel = 100;  // canvas units at full tilt
constexpr Color lit{1, 1, 1, 1}, unlit{0, 0, 0, 1};

// An image that is not set is skipped, so a picture may lack a control.
void tint(const Ref<Image>& image, bool on) {
    if (image) image->color = on ? lit : unlit;
}

}  // namespace

void PadPicture::stick(const Ref<Image>& image, std::string_view x, std::string_view y,
                       std::string_view click) const {
    if (!image) return;
    const Input& input = game().shared<Input>();
    // The position is set outright, not added to, so a centred stick returns to {0, 0}. Axes of
    // 0.5 and -1 put it at {50, -100}.
    if (const auto rect = image->node().get<Rect>())
        rect->at = Vec2{input.axis(x), input.axis(y)} * stickTravel;
    tint(image, input.held(click));
}

void PadPicture::button(const Ref<Image>& image, std::string_view name) const {
    tint(image, game().shared<Input>().held(name));
}

void PadPicture::trigger(const Ref<Image>& image, std::string_view axis) const {
    // The axis serves as the brightness: 0 is the black of an unlit button, 1 the white of a lit
    // one, and 0.25 a dark grey.
    const float grey = game().shared<Input>().axis(axis);
    if (image) image->color = {grey, grey, grey, 1};
}

// Each axis drives two opposite arms by its sign, so at most one of a pair is lit, and 0 darkens
// both.
void PadPicture::dPad(std::string_view horizontal, std::string_view vertical) const {
    const Input& input = game().shared<Input>();
    tint(dPadLeft, input.axis(horizontal) < 0);
    tint(dPadRight, input.axis(horizontal) > 0);
    tint(dPadDown, input.axis(vertical) < 0);
    tint(dPadUp, input.axis(vertical) > 0);
}

void PadPicture::dim() const {
    // A pad pulled out leaves its picture in the shade, whatever it last showed.
    const bool connected = game().shared<Input>().gamepadCount > 0;
    // Only the outline's opacity changes. The count does not tell pads apart, so any connected pad
    // brightens either screen.
    if (body) body->color.a = connected ? 1 : 0.35f;
}

void PS4Controller::onUpdate() {
    dim();
    // These names are looked up as text and have to match those that Input knows.
    stick(leftStick, "PS4_LeftStick_X", "PS4_LeftStick_Y", "PS4_LeftStick_Button");
    stick(rightStick, "PS4_RightStick_X", "PS4_RightStick_Y", "PS4_RightStick_Button");
    trigger(L2, "PS4_L2");
    trigger(R2, "PS4_R2");
    button(L1, "PS4_L1");
    button(R1, "PS4_R1");
    dPad("PS4_DPad_X", "PS4_DPad_Y");
    button(x, "PS4_X");
    button(circle, "PS4_Circle");
    button(triangle, "PS4_Triangle");
    button(square, "PS4_Square");
    button(share, "PS4_Share");
    button(options, "PS4_Options");
    button(pad, "PS4_Pad");
    button(ps, "PS4_PS");
}

void XboxOneController::onUpdate() {
    dim();
    stick(leftStick, "Left Joystick Horizontal", "Left Joystick Vertical", "Left Joystick Button");
    stick(rightStick, "Right Joystick Horizontal", "Right Joystick Vertical", "Right Joystick Button");
    trigger(leftTrigger, "Left Trigger");
    trigger(rightTrigger, "Right Trigger");
    button(leftBumper, "Left Bumper");
    button(rightBumper, "Right Bumper");
    dPad("D Pad Horizontal", "D Pad Vertical");
    button(aButton, "A Button");
    button(bButton, "B Button");
    button(xButton, "X Button");
    button(yButton, "Y Button");
    button(backButton, "Back Button");
    button(startButton, "Start Button");
}

}  // namespace vesk
