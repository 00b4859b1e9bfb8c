/*
 * Input moves a wanted yaw, pitch and distance, and each late update brings the camera a part of
 * the way there.
 */
#include "game/racingkit/cameras/menu_camera.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk::NOVK {

Vec2 MenuCamera::drag() const {
    const Input& input = game().shared<Input>();
    if (game().options.touch)
        return allowTouchOrbit && input.pointers().size() == 1 ? input.pointers()[0].delta : Vec2{};
    return input.held("Fire2") ? Vec2{input.axis("Mouse X"), input.axis("Mouse Y")} : Vec2{};
}

void MenuCamera::onLateUpdate() {
    if (!target) return;
    // At a speed of 120, a drag of 10 turns 24 degrees.
    if (canOrbit) wanted_ += drag() * Vec2{xSpeed, -ySpeed} * 0.02f;
    // Without this clamp a drag past the limit would pile up and have to be undone first.
    wanted_.y = std::clamp(wanted_.y, yMinLimit, yMaxLimit);
    // Closes a share dt() of the gap.
    x = lerp(x, wanted_.x, dt());
    y = std::clamp(lerp(y, wanted_.y, dt()), yMinLimit, yMaxLimit);
    const float zoom = game().shared<Input>().axis("Mouse ScrollWheel") * zoomMultiplier;
    newDistance_ = std::clamp(newDistance_ - zoom, distanceMin, distanceMax);
    distance = lerp(distance, newDistance_, dt());
    const Quat rotation = fromEuler({y, x, 0});
    node().setPose(target->position() - rotation * axis::forward * distance, rotation);
}

}  // namespace vesk::NOVK
