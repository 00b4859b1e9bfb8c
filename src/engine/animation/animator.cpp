/*
 * Plays the states of all animators on stage, one advance() each per animate(). An advance first
 * takes at most one transition, then moves the time on, poses the tracks and calls the events
 * passed. Events may call back into the animator, so `plays_` counts every start and passTime()
 * compares it to learn whether its state was left or restarted.
 */
#include "engine/animation/animator.h"

namespace vesk {

class Animators final : public System {
public:
    explicit Animators(Game& game) : game_(game) {}

private:
    void animate() override {
        // A copy, since an animation may switch other animators on and off.
        for (Animator* each : std::vector(onStage<Animator>(game_)))
            if (each->live()) each->guard([&] { each->advance(); });
    }

    Game& game_;
};

float AnimationState::length() const {
    if (seconds > 0) return seconds;
    // Never zero, since times are divided by the length.
    float end = 1e-4f;
    for (const Track& track : tracks) end = std::max(end, track.end());
    for (const AnimationEvent& event : events) end = std::max(end, event.at);
    return end;
}

void Animator::onEnable() {
    Staged::onEnable();
    game().shared<Animators>();
    // Cleared so that `first` counts as a new state and blends from how things stand now. Triggers
    // and parameters are kept.
    state_.clear();
    if (!first.empty()) play(first);
}

void Animator::playAt(const std::string& name, float normalizedTime) {
    const auto found = states.find(name);
    if (found == states.end())
        throw std::runtime_error(fmt::format("{} has no state '{}'", node().path(), name));
    AnimationState& playing = found->second;
    // Restarting the present state keeps its age and remembered start, so it does not blend in
    // again.
    if (std::exchange(state_, name) != name) {
        age_ = 0;
        for (Track& track : playing.tracks) track.rememberStart();
    }
    time_ = clamp01(normalizedTime) * playing.length();
    ended_ = false;
    ++plays_;
    pose(playing);
}

void Animator::keepPlaying(const std::string& name) {
    if (state_ != name) play(name);
}

float Animator::getFloat(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

float Animator::normalizedTime() const { return state_.empty() ? 0 : time_ / states.at(state_).length(); }

bool Animator::allows(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != state_) return false;
    // Without a trigger, a transition to the present state is refused, or it would restart at
    // every advance.
    if (transition.trigger.empty() ? transition.to == state_ : !triggers_.contains(transition.trigger))
        return false;
    // A transition with no parameter set reads 0, which the default bounds let through. For a
    // flag, `above` 0 passes true only.
    const float value = getFloat(transition.parameter);
    return value > transition.above && value < transition.below;
}

void Animator::advance() {
    const auto taken =
        std::ranges::find_if(transitions, [&](const Transition& each) { return allows(each); });
    if (taken != transitions.end()) {
        triggers_.erase(taken->trigger);
        play(taken->to);
    }
    if (state_.empty() || ended_) return;

    const float elapsed = realTime ? clock().unscaledDt : dt();
    age_ += elapsed;
    AnimationState& playing = states.at(state_);
    const float length = playing.length(), reached = time_ + elapsed * std::max(speed, 0.f);
    // Stops at the end first, so that the last keys and events are not skipped. With length 2, a
    // step from 1.9 to 2.2 passes 1.9 to 2 and then, if it loops, 0 to 0.2.
    if (!passTime(playing, std::min(reached, length)) || reached < length) return;
    if (playing.loop) {
        time_ = 0;
        passTime(playing, std::fmod(reached, length));
    } else if (!playing.next.empty()) {
        play(playing.next);
    }
}

/// Poses, and then calls the events on the way. False if one of them has taken the animator elsewhere.
bool Animator::passTime(AnimationState& playing, float to) {
    const float from = std::exchange(time_, to);
    const bool atEnd = to >= playing.length();
    const std::uint64_t plays = plays_;
    ended_ = atEnd && !playing.loop;
    pose(playing);
    // An event exactly at `to` waits for the next step, so none is called twice; at the end there
    // is no next step, so the rest are called now.
    for (const AnimationEvent& event : playing.events)
        if (plays_ == plays && event.at >= from && (event.at < to || atEnd)) event.call(node());
    return plays_ == plays && live();
}

void Animator::pose(AnimationState& playing) {
    // A state that has ended gets its full pose, even if it was shorter than its blend.
    const float blend = playing.blend > 0 && !ended_ ? clamp01(age_ / playing.blend) : 1;
    for (Track& track : playing.tracks) track.apply(time_, playing.ease, blend);
}

}  // namespace vesk
