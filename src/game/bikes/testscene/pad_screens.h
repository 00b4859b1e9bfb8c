#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace vesk {

/// A picture of a gamepad whose controls light up as they are worked. Without a pad it is dimmed.
class PadPicture : public Component {
public:
    Ref<Image> leftStick, rightStick;
    Ref<Image> dPadLeft, dPadRight, dPadDown, dPadUp;
    Ref<Graphic> body;  ///< the pad's outline

    COMPONENT(PadPicture, FIELDS(leftStick, rightStick, dPadLeft, dPadRight, dPadDown, dPadUp, body))

protected:
    void stick(const Ref<Image>& image, std::string_view x, std::string_view y, std::string_view click) const;
    void button(const Ref<Image>& image, std::string_view name) const;
    void trigger(const Ref<Image>& image, std::string_view axis) const;
    void dPad(std::string_view horizontal, std::string_view vertical) const;
    void dim() const;
};

/// The first pad's screen.
class PS4Controller final : public PadPicture {
public:
    Ref<Image> L2, R2, L1, R1, x, circle, triangle, square, share, options, pad, ps;

    DERIVED_COMPONENT(PS4Controller, PadPicture,
                      FIELDS(L2, R2, L1, R1, x, circle, triangle, square, share, options, pad, ps))

private:
    void onUpdate() override;
};

/// The second pad's screen.
class XboxOneController final : public PadPicture {
public:
    Ref<Image> leftTrigger, rightTrigger, leftBumper, rightBumper;
    Ref<Image> aButton, bButton, xButton, yButton, backButton, startButton;

    DERIVED_COMPONENT(XboxOneController, PadPicture,
                      FIELDS(leftTrigger, rightTrigger, leftBumper, rightBumper, aButton, bButton, xButton,
                             yButton, backButton, startButton))

private:
    void onUpdate() override;
};

}  // namespace vesk
