#pragma once

#include "engine/animation/ease.h"
#include "engine/ui/element.h"

namespace vesk {

/// Slides, grows and fades its node into view and out again, in real time.
class Reveal final : public Element {
public:
    Vec2 from;  ///< where it is while hidden
    float fromScale = 1;
    float seconds = 0.3f, delay = 0;
    Ease ease = Ease::OutCubic;
    bool onEnabling = true;  ///< otherwise it stays hidden until `Show`
    bool beckons = false;    ///< swells now and then, at the pace of `UiAnimationSettings`

    void Show();
    void Hide() { showing_ = false; }

    void adjust(Frame& frame) const override;

    COMPONENT(Reveal, FIELDS(from, fromScale, seconds, delay, ease, onEnabling, beckons),
              OPERATIONS(Show, Hide))

private:
    void onEnable() override;
    void onUpdate() override;

    bool showing_ = false;
    float wait_ = 0, progress_ = 0, idle_ = 0;
};

/// What all the interface's animations share.
class UiAnimationSettings final : public Component {
public:
    float IdleTime = 2;  ///< seconds between two swells of a control that beckons

    COMPONENT(UiAnimationSettings, FIELDS(IdleTime))
};

}  // namespace vesk
