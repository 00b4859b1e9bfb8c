#pragma once

#include "game/vehicle/controller/car.h"
#include "game/vehicle/controls/touch_widgets.h"

namespace vesk {

/// On a touch screen, shows the pedals and the chosen steering, and drives the player's car with them.
class KVT_MobileButtons final : public Component {
public:
    Ref<KVT_UIController> gasButton, gradualGasButton, brakeButton, handbrakeButton;
    Ref<KVT_UIController> leftButton, rightButton, NOSButton, NOSButtonSteeringWheel;
    Ref<KVT_UISteeringWheelController> steeringWheel;
    Ref<KVT_UIJoystick> joystick;
    Ref<Node> gearButton, ManualgearButton;  ///< the automatic's slider, and the lever
    std::vector<Ref<Node>> touchOnly;        ///< whatever else a desktop does without
    float tug = 0;                           ///< gas that is always given

    COMPONENT(KVT_MobileButtons, FIELDS(gasButton, gradualGasButton, brakeButton, handbrakeButton, leftButton,
                                        rightButton, NOSButton, NOSButtonSteeringWheel, steeringWheel,
                                        joystick, gearButton, ManualgearButton, touchOnly, tug))

private:
    void onStart() override;
    void onUpdate() override;
    void show(bool touch, bool canUseNos);
    void feed(KVT_CarControllerV3& car) const;
};

}  // namespace vesk
