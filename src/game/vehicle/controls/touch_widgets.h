#pragma once

#include "engine/ui/controls.h"

namespace vesk {

/// A pedal or a button on the screen. Its value swells while it is held; with a `Slider` it is the slider's.
class KVT_UIController final : public Component, public PointerHandler {
public:
    float input = 0;  ///< from 0 to 1
    bool pressing = false;
    Ref<Node> transToBrake, transToSteer;  ///< pictures that tip, and that turn, under the finger
    float angleN = 0;                      ///< by that many degrees

    void OnPress(bool on) { pressing = on; }
    void onPointerDown(const PointerEvent&) override { OnPress(true); }
    void onPointerUp(const PointerEvent&) override { OnPress(false); }

    COMPONENT(KVT_UIController, FIELDS(input, pressing, transToBrake, transToSteer, angleN),
              OPERATIONS(OnPress))

private:
    void onUpdate() override;
    void onDisable() override;

    float angle_ = 0, angleRate_ = 0;
};

/// A steering wheel that turns with the finger, and runs back when it is let go.
class KVT_UISteeringWheelController final : public Component, public PointerHandler, public DragHandler {
public:
    Ref<Node> steeringWheelTexture;
    float input = 0;
    float steeringWheelAngle = 0, steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;        ///< degrees in a sixtieth of a second
    float steeringWheelCenterDeadZoneRadius = 5;  ///< canvas units

    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onDrag(const PointerEvent& event) override;

    COMPONENT(KVT_UISteeringWheelController,
              FIELDS(steeringWheelTexture, input, steeringWheelAngle, steeringWheelMaximumsteerAngle,
                     steeringWheelResetPosSpeed, steeringWheelCenterDeadZoneRadius))

private:
    void onUpdate() override;
    void onDisable() override;

    bool pressed_ = false;
};

/// A stick whose handle follows the finger within this node.
class KVT_UIJoystick final : public Component, public PointerHandler, public DragHandler {
public:
    Ref<Rect> handleSprite;
    Vec2 inputVector;

    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onPointerUp(const PointerEvent&) override { onDisable(); }
    void onDrag(const PointerEvent& event) override;

    COMPONENT(KVT_UIJoystick, FIELDS(handleSprite, inputVector))

private:
    void onDisable() override;
};

/// The free part of the screen: one finger looks around, and two zoom.
class KVT_MobileUIDrag final : public Component, public PointerHandler, public DragHandler {
public:
    void onPointerDown(const PointerEvent& event) override { fingers_[event.id] = event.position; }
    void onPointerUp(const PointerEvent& event) override { fingers_.erase(event.id); }
    void onDrag(const PointerEvent& event) override;

    COMPONENT(KVT_MobileUIDrag)

private:
    void onDisable() override { fingers_.clear(); }

    std::map<int, Vec2> fingers_;  // only its own: a thumb on the gas is no half of a pinch
};

}  // namespace vesk
