/*
 * Turns finger events into steering, pedal and camera values. Pointer handlers record a press or a
 * position. The pedal and the wheel then derive their input from it in onUpdate, while the
 * joystick works out its vector within the event, and the free area passes drags straight to the
 * camera. Disabling a pedal, wheel or joystick returns its input to zero, so a hold does not
 * outlast the widget.
 */
#include "game/vehicle/controls/touch_widgets.h"

#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_UIController::onUpdate() {
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    const auto control = node().get<Selectable>();
    if (control && !control->interactable) {
        onDisable();
    } else if (const auto slider = node().get<Slider>()) {
        // The zero is written back to the slider too, so its handle drops when the finger leaves.
        input = slider->value = pressing ? slider->value : 0;
    } else {
        input = clamp01(input + (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity) * dt());
    }
    // Unscaled time lets the picture move while the game's time is stopped, though the ramp above
    // stands still.
    angle_ = smoothDamp(angle_, pressing ? angleN : 0, angleRate_, 0.05f, clock().unscaledDt);
    if (transToSteer) transToSteer->setLocalEulerAngles({0, 0, angle_});
    if (transToBrake) transToBrake->setLocalEulerAngles({angle_, 0, 0});
}

void KVT_UIController::onDisable() {
    input = 0;
    pressing = false;
}

void KVT_UISteeringWheelController::onDrag(const PointerEvent& event) {
    const Frame frame = frameOf(node());
    const Vec2 from = frame.toLocal(event.position - event.delta) - frame.box.center();
    const Vec2 to = frame.toLocal(event.position) - frame.box.center();
    // Near the hub a tiny movement is a huge angle, so a move that begins or ends there is
    // dropped.
    if (std::min(length(from), length(to)) <= steeringWheelCenterDeadZoneRadius) return;
    // The difference is wrapped: going from 179 to -179 degrees counts as a turn of 2, not -358.
    const float turn = deltaAngle(degrees(std::atan2(from.x, from.y)), degrees(std::atan2(to.x, to.y)));
    steeringWheelAngle = std::clamp(steeringWheelAngle + turn, -steeringWheelMaximumsteerAngle,
                                    steeringWheelMaximumsteerAngle);
}

void KVT_UISteeringWheelController::onUpdate() {
    if (!pressed_)
        steeringWheelAngle =
            moveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed * 60 * clock().unscaledDt);
    // Rounded to hundredths: 100 of 270 degrees gives 0.37.
    input = std::nearbyint(100 * steeringWheelAngle / steeringWheelMaximumsteerAngle) / 100;
    steeringWheelTexture->setLocalEulerAngles({0, 0, -steeringWheelAngle});
}

void KVT_UISteeringWheelController::onDisable() {
    pressed_ = false;
    input = steeringWheelAngle = 0;
}

void KVT_UIJoystick::onDrag(const PointerEvent& event) {
    const Frame frame = frameOf(node());
    const Vec2 reach = frame.box.size() * 0.5f;
    inputVector = (frame.toLocal(event.position) - frame.box.center()) / reach;
    // Only vectors longer than 1 are shortened: (2, 0) becomes (1, 0), while (0.5, 0) stays.
    inputVector /= std::max(length(inputVector), 1.f);
    handleSprite->at = inputVector * (reach - handleSprite->size * 0.25f);
}

void KVT_UIJoystick::onDisable() {
    inputVector = {};
    if (handleSprite) handleSprite->at = {};
}

void KVT_MobileUIDrag::onDrag(const PointerEvent& event) {
    const auto spread = [&] { return distance(fingers_.begin()->second, fingers_.rbegin()->second); };
    const auto camera = scene().find<KVT_Camera>();
    if (!camera || !fingers_.contains(event.id)) return;
    // Must be measured before the finger's new position is stored, or the pinch would show no
    // change.
    const float before = spread();
    fingers_[event.id] = event.position;
    fingers_.size() == 2 ? camera->Zoom((spread() - before) * 0.005f) : camera->OnDrag(event.delta);
}

}  // namespace vesk
