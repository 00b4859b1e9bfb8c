/*
 * Holds the running tweens of a game and moves each one on once a frame. `tween` hands a new one
 * to the shared `Tweens`, whose `animate` calls `advance` until the tween is finished, stopped or
 * without its owner. An empty `owner_` is the mark of an ended tween.
 */
#include "engine/animation/tween.h"

#include "engine/scene/game.h"

namespace vesk {

class Tweens final : public System {
public:
    explicit Tweens(Game& game) : clock_(game.clock) {}

    Tween& add(Component& owner, Timing timing, std::function<void(float)> apply) {
        Tween& added = *running_.emplace_back(std::make_unique<Tween>());
        added.owner_ = owner;
        added.timing_ = std::move(timing);
        added.apply_ = std::move(apply);
        return added;
    }

private:
    void animate() override {
        // A callback may add tweens, which can move the vector's storage, so the loop goes by
        // index, and the count taken beforehand leaves new ones for the next frame. Removal waits
        // until after the loop.
        for (std::size_t i = 0, count = running_.size(); i < count; ++i)
            if (Tween& each = *running_[i]; each.owner_) each.advance(clock_);
        std::erase_if(running_, [](const auto& each) { return !each->owner_; });
    }

    const Clock& clock_;
    std::vector<std::unique_ptr<Tween>> running_;
};

void Tween::advance(const Clock& clock) {
    elapsed_ += timing_.realTime ? clock.unscaledDt : clock.dt;
    if (elapsed_ < timing_.delay) return;
    // The small addition lets a lap that rounding left just short count as done. The lower bound
    // avoids a division by zero: with 0 seconds and one loop, the first step after the delay
    // finishes.
    const double laps = (elapsed_ - timing_.delay + 1e-6) / std::max(timing_.seconds, 1e-7f);
    const bool finished = timing_.loops != Timing::forever && laps >= timing_.loops;
    // With 2 seconds and 3 loops, 5 seconds make 2.5 laps, so lap 2 at share 0.5. From 6 on it
    // rests at lap 2, share 1. A yoyo of 2 loops ends on lap 1, which runs backwards, and so where
    // it started.
    const double lap = finished ? timing_.loops - 1 : std::floor(laps);
    const float share = finished ? 1 : static_cast<float>(laps - lap);
    const bool backwards = timing_.loop == Loop::Yoyo && std::fmod(lap, 2) == 1;

    Component& owner = *owner_;
    bool applied = false;
    owner.guard([&] {
        apply_(eased(timing_.ease, backwards ? 1 - share : share));
        applied = true;
    });
    // Asked again because `apply_` may have stopped the tween or removed the owner, and asked
    // before `stop`, which clears the owner.
    const bool complete = finished && owner_;
    if (finished || !applied) stop();
    if (complete && timing_.onComplete) owner.guard(timing_.onComplete);
}

Ref<Tween> tween(Component& owner, Timing timing, std::function<void(float)> apply) {
    return owner.game().shared<Tweens>().add(owner, std::move(timing), std::move(apply));
}

}  // namespace vesk
