/*
 * Shows the touch controls that suit the settings and turns them into the inputs of the player's
 * car. Each update first sets which controls are visible, then feeds the car if touch control is
 * on and the car may be driven from here. Key axes are added to the touch values, so both work
 * together, and the sums are clamped to the range of each input.
 */
#include "game/vehicle/controls/touch_controls.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/vehicle/controller/vehicle_manager.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

using Steering = KVT_Settings::MobileController;

constexpr float tugOfWarGas = 0.2f;

// A control that is not on this canvas counts as unpressed.
float valueOf(const auto& control) { return control ? control->input : 0; }

}  // namespace

void KVT_MobileButtons::onStart() {
    if (const auto rules = scene().find<LevelRules>(); rules && rules->tugOfWar) tug = tugOfWarGas;
    // Sets visibility at once, without waiting for the first regular update.
    onUpdate();
}

void KVT_MobileButtons::onUpdate() {
    const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle;
    const bool touch =
        car && game().shared<KVT_Settings>().controllerType == KVT_Settings::ControllerType::Mobile;
    // Also runs without a car, where it hides everything; the car is only read once touch is known
    // to be true.
    show(touch, touch && car->useNOS);
    // A car under external control keeps the inputs it gets from there.
    if (touch && car->canControl && !car->externalController) feed(*car);
}

void KVT_MobileButtons::show(bool touch, bool canUseNos) {
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    const auto steersBy = [&](Steering kind) { return settings.mobileController == kind; };
    const auto showIf = [&](const auto& control, bool wanted) {
        if (control) control->node().setActive(touch && wanted);
    };
    showIf(gasButton, !settings.useGradualGas);
    showIf(gradualGasButton, settings.useGradualGas);
    showIf(brakeButton, true);
    showIf(handbrakeButton, true);
    showIf(leftButton, steersBy(Steering::TouchScreen));
    showIf(rightButton, steersBy(Steering::TouchScreen));
    showIf(steeringWheel, steersBy(Steering::SteeringWheel));
    showIf(joystick, steersBy(Steering::Joystick));
    // There are two boost buttons, and the steering wheel layout has its own, so at most one
    // shows.
    showIf(NOSButton, canUseNos && !steersBy(Steering::SteeringWheel));
    showIf(NOSButtonSteeringWheel, canUseNos && steersBy(Steering::SteeringWheel));
    if (gearButton) gearButton->setActive(touch && settings.useAutomaticGear);
    if (ManualgearButton) ManualgearButton->setActive(touch && !settings.useAutomaticGear);
    for (const Ref<Node>& each : touchOnly) each->setActive(touch);
}

void KVT_MobileButtons::feed(KVT_CarControllerV3& car) const {
    const Input& input = game().shared<Input>();
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    const float pedalKeys = input.axis(settings.verticalInput);
    const float tilt =
        settings.mobileController == Steering::Gyro ? input.tilt().x * settings.gyroSensitivity : 0;
    const float steering = valueOf(rightButton) - valueOf(leftButton) + valueOf(steeringWheel) + tilt +
                           (joystick ? joystick->inputVector.x : 0) + input.axis(settings.horizontalInput);
    // The inner clamp keeps full gas plus the constant 0.2 at 1, so a full reverse key brings it
    // to 0; unclamped, 1.2 - 1 would leave 0.2.
    car.gasInput = clamp01(clamp01(valueOf(gasButton) + valueOf(gradualGasButton) + tug) + pedalKeys);
    // The negated axis is clamped first, so that a forward key cannot weaken the brake button.
    car.brakeInput = clamp01(valueOf(brakeButton) + clamp01(-pedalKeys));
    car.handbrakeInput = clamp01(valueOf(handbrakeButton) + input.held(settings.handbrakeKB));
    // Left and right pressed together cancel out, and a button plus a key in the same direction
    // makes 2, held to 1.
    car.steerInput = std::clamp(steering, -1.f, 1.f);
    car.boostInput = clamp01(valueOf(NOSButton) + valueOf(NOSButtonSteeringWheel));
}

}  // namespace vesk
