/*
 * Carries a progress from 0, hidden, to 1, in place, and turns it into the frame's offset, scale,
 * opacity and pointer catching. `Show` and `Hide` only choose the target that `onUpdate` moves
 * towards, so a reveal broken off halfway turns back from where it stands.
 */
#include "engine/ui/reveal.h"

#include "engine/scene/scene.h"

namespace vesk {
namespace {

constexpr float swellSeconds = 0.5f, swellSize = 0.035f;

}  // namespace

void Reveal::Show() {
    showing_ = true;
    wait_ = delay;
}

void Reveal::onEnable() {
    progress_ = 0;
    if (onEnabling) Show();
}

void Reveal::onUpdate() {
    const float time = clock().unscaledDt;
    // The delay holds back only the way in; hiding starts at the next update.
    if ((wait_ -= time) < 0 || !showing_)
        progress_ = moveTowards(progress_, showing_, time / std::max(seconds, 1e-3f));
    if (!beckons) return;
    const Ref<UiAnimationSettings> settings = scene().find<UiAnimationSettings>();
    idle_ += time;
    // With an `IdleTime` of 2 this counts from -2.5 up to 0, and the last half second is the
    // swell, largest at -0.25 with a scale of 1.035. Without settings it stays at 0, where
    // `adjust` does not swell.
    if (idle_ > 0) idle_ = settings ? -settings->IdleTime - swellSeconds : 0;
}

void Reveal::adjust(Frame& frame) const {
    if (idle_ < 0 && idle_ > -swellSeconds)
        frame.scaleAboutCenter(1 - swellSize * std::sin(pi * idle_ / swellSeconds));
    if (progress_ == 1) return;
    const float share = eased(ease, progress_);
    frame.origin += frame.basis * from * (1 - share);
    frame.scaleAboutCenter(glm::mix(fromScale, 1.f, share));
    frame.alpha *= clamp01(progress_ * 1.5f);
    frame.catchesPointer &= showing_;
}

}  // namespace vesk
