#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// Shows the nodes that glow while the car brakes, reverses, indicates or has its headlights on.
class CarLamps final : public Component {
public:
    Ref<Node> lowBeam, highBeam, brake, reverse, left, right;

    COMPONENT(CarLamps, FIELDS(lowBeam, highBeam, brake, reverse, left, right))

private:
    void onStart() override { car_ = node().getInParents<KVT_CarControllerV3>(); }
    void onLateUpdate() override;

    Ref<KVT_CarControllerV3> car_;
};

}  // namespace vesk
