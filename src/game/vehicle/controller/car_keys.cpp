// Driving by keyboard or gamepad.
#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

using Car = KVT_CarControllerV3;
using Indicators = Car::IndicatorsOn;

/// The switches that both devices have, as keys or as named buttons.
template <class Button>
struct Switches {
    Button handbrake, boost, lowBeam, highBeam, engine, trailer, shiftUp, shiftDown;
};

// Holds what a keyboard and a gamepad share, with Button deciding whether a switch is looked up by
// Key or by name. The handbrake and boost follow the button for as long as it is down, whereas low
// beam, engine, trailer and gears act once per press.
template <class Button>
void readSwitches(Car& car, const Input& input, const Switches<Button>& bound) {
    car.handbrakeInput = input.held(bound.handbrake);
    car.boostInput = input.held(bound.boost);
    if (input.pressed(bound.lowBeam)) car.lowBeamHeadLightsOn = !car.lowBeamHeadLightsOn;
    // Written only at the press and at the release, so between the two a value set from elsewhere
    // stays. The high beam is therefore a flash that lasts while the button is held, unlike the
    // low beam, which toggles.
    if (input.pressed(bound.highBeam) || input.released(bound.highBeam))
        car.highBeamHeadLightsOn = input.held(bound.highBeam);
    if (input.pressed(bound.engine)) car.KillOrStartEngine();
    if (input.pressed(bound.trailer)) car.DetachTrailer();
    // The shift buttons count only with a manual gearbox, so anything that must work with both
    // gearboxes belongs above this return.
    if (car.automaticGear()) return;
    if (input.pressed(bound.shiftUp)) car.GearShiftUp();
    if (input.pressed(bound.shiftDown)) car.GearShiftDown();
}

void readKeyboard(Car& car, const Input& input, const KVT_Settings& keys) {
    const float pedal = input.axis(keys.verticalInput);
    // One signed axis serves both pedals: -0.4 gives gas 0 and brake 0.4. The keyboard thus cannot
    // press both at once, as the two triggers of a gamepad can.
    car.gasInput = clamp01(pedal);
    car.brakeInput = clamp01(-pedal);
    car.steerInput = input.axis(keys.horizontalInput);
    readSwitches<Key>(car, input,
                      {keys.handbrakeKB, keys.boostKB, keys.lowBeamHeadlightsKB, keys.highBeamHeadlightsKB,
                       keys.startEngineKB, keys.trailerAttachDetach, keys.shiftGearUp, keys.shiftGearDown});
    // Pressing the key of the side already on switches it off, and another key changes over
    // directly: Left, then the right key, gives Right, and the right key again gives Off.
    for (const auto& [key, side] : {std::pair{keys.rightIndicatorKB, Indicators::Right},
                                    {keys.leftIndicatorKB, Indicators::Left},
                                    {keys.hazardIndicatorKB, Indicators::All}})
        if (input.pressed(key)) car.indicatorsOn = car.indicatorsOn == side ? Indicators::Off : side;
    if (input.pressed(keys.NGear) || input.released(keys.NGear)) car.NGear = input.held(keys.NGear);
}

void readGamepad(Car& car, const Input& input, const KVT_Settings& pad) {
    car.gasInput = input.axis(pad.Xbox_triggerRightInput);
    car.brakeInput = input.axis(pad.Xbox_triggerLeftInput);
    car.steerInput = input.axis(pad.Xbox_horizontalInput);
    readSwitches<std::string_view>(
        car, input,
        {pad.Xbox_handbrakeKB, pad.Xbox_boostKB, pad.Xbox_lowBeamHeadlightsKB, pad.Xbox_highBeamHeadlightsKB,
         pad.Xbox_startEngineKB, pad.Xbox_trailerAttachDetach, pad.Xbox_shiftGearUp, pad.Xbox_shiftGearDown});
    // Unlike the keyboard's toggles, this is set afresh at each reading, so the indicators go off
    // once the axes fall back inside 0.5. Hazard is tested first and wins over a side.
    const float side = input.rawAxis(pad.Xbox_indicatorKB);
    car.indicatorsOn = input.rawAxis(pad.Xbox_hazardIndicatorKB) >= 0.5f ? Indicators::All
                       : side >= 0.5f                                    ? Indicators::Right
                       : side <= -0.5f                                   ? Indicators::Left
                                                                         : Indicators::Off;
}

}  // namespace

void KVT_CarControllerV3::readControls() {
    const Input& input = game().shared<Input>();
    game().shared<KVT_Settings>().followDevice(input);
    if (settings_->controllerType == KVT_Settings::ControllerType::Keyboard)
        readKeyboard(*this, input, *settings_);
    if (settings_->controllerType == KVT_Settings::ControllerType::XBox360One)
        readGamepad(*this, input, *settings_);
    // Has to follow the readers, which both overwrite gasInput. The brake stays as it was read.
    if (permanentGas) gasInput = 1;
}

}  // namespace vesk
