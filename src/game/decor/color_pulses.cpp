/*
 * Starts the endless tweens of the menu backgrounds: an image's colour and, in the derived class,
 * a camera's field of view too.
 */
#include "game/decor/color_pulses.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace vesk {
namespace {

Timing toAndFro(float seconds, Ease ease) {
    return {.seconds = seconds, .ease = ease, .loops = Timing::forever, .loop = Loop::Yoyo};
}

}  // namespace

void doBlendColShop::onStart() { tweenField(*image1, image1->color, color2, toAndFro(1, Ease::Linear)); }

void doBlendCol::onStart() {
    // This override replaces the base's start, so without the call the colour would stand still.
    doBlendColShop::onStart();
    Random look = game().shared<LookSeeds>().nextRandom();
    Node& view = camera1->node();
    view.setEulerAngles({view.eulerAngles().x, static_cast<float>(look.range(0, 180)), 0});
    tweenField(*camera1, camera1->fieldOfView, 10.5f, toAndFro(3.4f, Ease::InOutBack));
}

}  // namespace vesk
