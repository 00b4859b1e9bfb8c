/*
 * Adds up the time since the last input and sets the device's target frame rate from it, through
 * slowTo, which also puts the full rate back.
 */
#include "engine/input/idle_pace.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/game.h"

namespace vesk {

void IdlePace::onEnable() {
    idle_ = 0;
    mouse_ = game().shared<Input>().mousePosition();
}

void IdlePace::onUpdate() {
    const Input& input = game().shared<Input>();
    const bool touched = input.anyPressed() || input.scroll() != 0 || input.mousePosition() != mouse_ ||
                         !input.pointers().empty();
    mouse_ = input.mousePosition();
    idle_ = touched ? 0 : idle_ + clock().unscaledDt;
    slowTo(idle_ >= awayAfter ? awayFrameRate : idle_ >= after ? frameRate : 0);
}

void IdlePace::slowTo(int rate) {
    int& target = game().shared<Device>().targetFrameRate;
    // Noted at the first slowing only; the second step would otherwise record the lowered rate as
    // the full one.
    if (rate > 0 && fullRate_ == 0) fullRate_ = target;
    if (fullRate_ == 0) return;
    target = rate > 0 ? std::min(rate, fullRate_) : std::exchange(fullRate_, 0);
}

}  // namespace vesk
