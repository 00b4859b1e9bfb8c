/*
 * Feeds the rider's shared VehicleInputs from two sources. Without the mobile flag, each update
 * polls the keys and overwrites the axis and brake values, and brake signals go out on key edges.
 * A control on the screen writes its single value when the pointer goes down or up, and a brake
 * control sends the same signals as the keys.
 */
#include "game/bikes/physics/vehicle_input.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk::Korvane {
namespace {

float held(const Input& input, Key key) { return input.held(key) ? 1.f : 0.f; }

}  // namespace

void VehicleInput::onUpdate() {
    VehicleInputs& inputs = game().shared<VehicleInputs>();
    // With the flag set, polling must stop here: idle keys would put 0 over what press() stored,
    // and a held button would last no longer than the next update.
    if (inputs.isMobile) return;
    const Input& input = game().shared<Input>();
    readBrakeKeys(inputs);
    inputs.gas = input.axis("Vertical");
    inputs.steering = input.axis("Horizontal");
    inputs.frontBrake = held(input, Key::F);
    inputs.backBrake = held(input, Key::B);
    inputs.forceAccelerate = held(input, Key::E);
}

void VehicleInput::readBrakeKeys(VehicleInputs& inputs) {
    // One a frame at most.
    const Input& input = game().shared<Input>();
    if (input.pressed(Key::F))
        inputs.StartBreak(true);
    else if (input.pressed(Key::B))
        inputs.StartBreak(false);
    else if (input.released(Key::F))
        inputs.EndBreak(true);
    else if (input.released(Key::B))
        inputs.EndBreak(false);
}

void VehicleInput::press(bool down) {
    if (!inputType) return;
    VehicleInputs& inputs = game().shared<VehicleInputs>();
    const float on = down ? 1.f : 0.f;
    switch (*inputType) {
        case VehiclesInputType::Gas: inputs.gas = on; break;
        case VehiclesInputType::BackGas: inputs.gas = -on; break;
        // A brake control sets both a level and a signal. Down gives frontBrake = 1 and
        // StartBreak(true); up gives 0 and EndBreak(true). The conditional picks the signal member
        // itself, not a copy.
        case VehiclesInputType::FrontBrake:
            inputs.frontBrake = on;
            (down ? inputs.StartBreak : inputs.EndBreak)(true);
            break;
        case VehiclesInputType::BackBrake:
            inputs.backBrake = on;
            (down ? inputs.StartBreak : inputs.EndBreak)(false);
            break;
        case VehiclesInputType::LeftSteering: inputs.steering = -on; break;
        case VehiclesInputType::RightSteering: inputs.steering = on; break;
        case VehiclesInputType::ForceAccelerate: inputs.forceAccelerate = on; break;
    }
}

}  // namespace vesk::Korvane
