#pragma once

#include "engine/animation/track.h"
#include "engine/render/stage.h"
#include "engine/scene/registry.h"

namespace vesk {

/// A call that an animation makes as it passes a moment.
struct AnimationEvent {
    float at = 0;  ///< seconds
    Action call;
    RECORD(AnimationEvent, FIELDS(at, call))
};

/// One animation of an `Animator`. What it leaves out stays as it is.
struct AnimationState {
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    float seconds = 0;         ///< by default, up to its last key or event
    Ease ease = Ease::Linear;  ///< from each key to the next
    float blend = 0;           ///< seconds in which it takes over from how things stood
    bool loop = false;
    std::string next;  ///< follows at its end; with none the last keys hold

    RECORD(AnimationState, FIELDS(tracks, events, seconds, ease, blend, loop, next))

    float length() const;
};

/// A change of state that a trigger or a parameter brings about.
struct Transition {
    std::string from;  ///< with none, any state; but only a trigger restarts `to`
    std::string to;
    std::string trigger;
    std::string parameter;  ///< must lie between the two bounds; a flag is 0 or 1
    float above = -1e30f, below = 1e30f;

    RECORD(Transition, FIELDS(from, to, trigger, parameter, above, below))
};

/// Plays keyframed states on its node and those around it. Enabling it begins its first state again.
class Animator final : public Staged<Animator> {
public:
    std::map<std::string, AnimationState, std::less<>> states;
    std::vector<Transition> transitions;
    std::string first;  ///< with none, it waits
    float speed = 1;
    bool realTime = false;  ///< whatever the time scale

    /// Each takes the state's pose at once, and throws if there is no such state.
    void play(const std::string& name) { playAt(name, 0); }
    void playAt(const std::string& name, float normalizedTime);
    void keepPlaying(const std::string& name);  ///< plays it unless it is the present state

    void setTrigger(const std::string& name) {
        triggers_.insert(name);
    }  ///< waits until a transition takes it
    void setFloat(const std::string& name, float value) { parameters_[name] = value; }
    void setBool(const std::string& name, bool value) { setFloat(name, value); }
    float getFloat(const std::string& name) const;
    bool getBool(const std::string& name) const { return getFloat(name) != 0; }

    const std::string& state() const { return state_; }
    float normalizedTime() const;  ///< 0 to 1 through the present state

    COMPONENT(Animator, FIELDS(states, transitions, first, speed, realTime),
              OPERATIONS(play, playAt, keepPlaying, setTrigger, setFloat, setBool))

private:
    friend class Animators;

    void onEnable() override;
    void advance();
    bool allows(const Transition& transition) const;
    bool passTime(AnimationState& playing, float to);
    void pose(AnimationState& playing);

    std::string state_;
    float time_ = 0, age_ = 0;
    bool ended_ = false;
    std::uint64_t plays_ = 0;
    std::set<std::string> triggers_;
    std::map<std::string, float> parameters_;
};

}  // namespace vesk
