#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"

namespace vesk {

/// The dark patch under a car, where the sky's light does not reach. It lies on the wheels' contacts, and
/// fades as they leave the ground.
class CarShade final : public Renderer {
public:
    std::array<Ref<WheelCollider>, 4> wheels;  ///< clockwise from the rear left
    float spread = 1.75f;                      ///< its size against that of the wheels' rectangle
    float reach = 70;                          ///< metres from which it is seen

    DERIVED_COMPONENT(CarShade, Renderer, FIELDS(wheels, spread, reach))

    void submit(DrawList& list) override;

private:
    void onUpdate() override;

    float strength_ = 1;
    Mesh quad_;
};

}  // namespace vesk
