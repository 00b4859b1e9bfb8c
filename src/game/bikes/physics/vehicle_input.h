#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace vesk::Korvane {

enum class VehiclesInputType {
    Gas = 1,
    BackGas,
    FrontBrake,
    BackBrake,
    LeftSteering,
    RightSteering,
    ForceAccelerate
};

/// The rider's input, one for the whole game: `game().shared<VehicleInputs>()`.
struct VehicleInputs {
    float gas = 0;         ///< -1 to 1
    float frontBrake = 0;  ///< 0 or 1
    float backBrake = 0;
    float steering = 0;  ///< -1 to 1; above 0 to the right
    float forceAccelerate = 0;
    Signal<bool> StartBreak, EndBreak;  ///< a brake went down or up; true for the front one
    bool isMobile = false;              ///< the test scene's: the keys are not read
};

/// An on-screen control of the rider's; every one of them also reads the keys, unless on a phone.
class VehicleInput final : public Component, public PointerHandler {
public:
    std::optional<VehiclesInputType> inputType;  ///< with none, it reads the keys alone

    void onPointerDown(const PointerEvent&) override { press(true); }
    void onPointerUp(const PointerEvent&) override { press(false); }

    COMPONENT(VehicleInput, FIELDS(inputType))

private:
    void onUpdate() override;
    void readBrakeKeys(VehicleInputs& inputs);
    void press(bool down);
};

}  // namespace vesk::Korvane
