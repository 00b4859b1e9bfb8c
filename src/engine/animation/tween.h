#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

namespace vesk {

enum class Loop { Restart, Yoyo };

/// How a tween runs: `{.seconds = 2, .ease = Ease::Linear, .loops = Timing::forever}`.
struct Timing {
    static constexpr int forever = -1;

    float seconds = 1;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;  ///< whatever the time scale
    std::function<void()> onComplete;
};

/// A change under way. It ends with its owner, and a `Ref` to it tests false once it has ended.
class Tween final : public Object {
public:
    void stop() {
        owner_ = {};
        expire();
    }

private:
    friend class Tweens;
    void advance(const Clock& clock);

    Ref<Component> owner_;
    Timing timing_;
    std::function<void(float)> apply_;
    double elapsed_ = 0;
};

/// Calls `apply` in each frame with the eased share of the way.
Ref<Tween> tween(Component& owner, Timing timing, std::function<void(float share)> apply);

/// Moves any value that can be added and scaled: a volume, a colour, a field of view.
template <class T>
Ref<Tween> tweenValue(Component& owner, T from, T to, Timing timing,
                      std::type_identity_t<std::function<void(T)>> set) {
    return tween(owner, std::move(timing), [=](float share) { set(from + (to - from) * share); });
}

/// Moves a field of the owner itself.
template <class T>
Ref<Tween> tweenField(Component& owner, T& field, std::type_identity_t<T> to, Timing timing) {
    return tweenValue(owner, field, to, std::move(timing), [&field](T value) { field = value; });
}

}  // namespace vesk
