#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"

namespace vesk {

/// Leans the view in and out again. `running` holds the pulse, so that a new one replaces it.
inline void pulseCamera(Component& owner, Camera& camera, Ref<Tween>& running) {
    constexpr float resting = 30, close = 29, seconds = 0.4f;
    if (running) running->stop();
    running = tween(owner, {.seconds = 2 * seconds, .ease = Ease::Linear},
                    [view = Ref(camera), from = camera.fieldOfView](float share) {
                        view->fieldOfView = share < 0.5f
                                                ? lerp(from, close, eased(Ease::OutQuad, 2 * share))
                                                : lerp(close, resting, eased(Ease::OutQuad, 2 * share - 1));
                    });
}

/// Pulses the shop's camera.
class AnimateShop final : public Component {
public:
    Ref<Camera> cameraM;

    void AnimCam() { pulseCamera(*this, *cameraM, pulse_); }

    COMPONENT(AnimateShop, FIELDS(cameraM), OPERATIONS(AnimCam))

private:
    void onStart() override { AnimCam(); }

    Ref<Tween> pulse_;
};

}  // namespace vesk
