#include "game/decor/color_pulses.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"

namespace vesk {
namespace {

Timing toAndFro(float seconds, Ease ease) {
    return {.seconds = seconds, .ease = ease, .loops = Timing::forever, .loop = Loop::Yoyo};
}

}  // namespace

void doBlendColShop::onStart() { tweenField(*image1, image1->color, color2, toAndFro(1, Ease::Linear)); }

void doBlendCol::onStart() {
    doBlendColShop::onStart();
    // The way it faces is drawn apart from the game's own draws, which a mere look must not shift.
    const auto now = game().shared<Device>().now().time_since_epoch();
    Random look(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    Node& view = camera1->node();
    view.setEulerAngles({view.eulerAngles().x, static_cast<float>(look.range(0, 180)), 0});
    tweenField(*camera1, camera1->fieldOfView, 10.5f, toAndFro(3.4f, Ease::InOutBack));
}

}  // namespace vesk
