#pragma once

#include "game/vehicle/controller/car.h"

namespace vesk {

/// A car's bodywork: how much it snags on things, by the difficulty, or else how it leans.
class KVT_Chassis final : public Component {
public:
    COMPONENT(KVT_Chassis)

private:
    void onStart() override;
    void onPhysicsStep() override;

    Ref<KVT_CarControllerV3> car_;
    float verticalLean_ = 0, horizontalLean_ = 0;  // degrees
};

}  // namespace vesk
