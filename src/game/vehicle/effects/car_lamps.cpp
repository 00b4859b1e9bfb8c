/*
 * Switches the glowing nodes at each late update from the state of the car found above them.
 */
#include "game/vehicle/effects/car_lamps.h"

namespace vesk {
namespace {

constexpr float blinkPeriod = 0.8f;  // seconds

}  // namespace

void CarLamps::onLateUpdate() {
    if (!car_) return;
    using Indicators = KVT_CarControllerV3::IndicatorsOn;
    // Lit for the first half of each period: a timer at 1.7 s leaves 0.1 and glows, while 1.3
    // leaves 0.5 and is dark.
    const auto blinks = [&](Indicators side) {
        return (car_->indicatorsOn == side || car_->indicatorsOn == Indicators::All) &&
               repeat(car_->indicatorTimer, blinkPeriod) < blinkPeriod / 2;
    };
    lowBeam->setActive(car_->lowBeamHeadLightsOn || car_->highBeamHeadLightsOn);
    highBeam->setActive(car_->highBeamHeadLightsOn);
    brake->setActive(car_->engineRunning && car_->effectiveBrake() > 0.1f);
    reverse->setActive(car_->engineRunning && car_->direction < 0);
    left->setActive(blinks(Indicators::Left));
    right->setActive(blinks(Indicators::Right));
}

}  // namespace vesk
