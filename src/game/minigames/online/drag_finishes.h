#pragma once

#include "game/minigames/head_to_head.h"
#include "game/minigames/online/network_view.h"

namespace vesk {

/// The drag strip's finish in the online race. Each game times its own car, from its own lights to its own
/// copy of the line, and tells the other by a finish marker; the shorter time wins on both, however late and
/// in whatever order the markers come. A car that has not crossed once its time is past the other's is
/// beaten, and says so by a marker of its own. Either game leaves the room three seconds after it knows.
class FinishDragOnline final : public HeadToHeadFinish, public Streamed {
public:
    static constexpr float staying = 3;  ///< s in the room after the verdict

    void Pdisconnected();  ///< the opponent has gone: a win, unless its time was already in
    /// The other game's car took `time` s from the lights there, or more; `theirsOnTie`: it wins a tie.
    void heard(float time, bool theirsOnTie);
    using HeadToHeadFinish::settled;

    void OnPhotonSerializeView(PhotonStream& stream) override;

    DERIVED_COMPONENT(FinishDragOnline, HeadToHeadFinish, OPERATIONS(Pdisconnected))

private:
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    float raceTime() const;    ///< s since the lights here, 0 before them
    void crossAt(float time);  ///< s of the race
    void judge();
    void decide(bool won);  ///< and leave the room a little later

    float lightsOut_ = -1;  ///< s of the scene's time
    std::optional<float> ownTime_, theirTime_;
    bool theirsOnTie_ = false;
};

/// The marker by which a game says that its car is across the line: it stands as many metres along x from the
/// origin as the car took seconds from the lights, for its place is what surely reaches the other game.
class finishedTrueOnline final : public Component, public Streamed {
public:
    bool test = false;

    static Vec3 placeFor(float time) { return {time, 0, 0}; }

    void OnPhotonSerializeView(PhotonStream& stream) override;

    COMPONENT(finishedTrueOnline, FIELDS(test))

private:
    void onStart() override;
};

/// The drag strip's finish in the race against the computer.
class FinishEnterMG6ofl final : public HeadToHeadFinish {
public:
    DERIVED_COMPONENT(FinishEnterMG6ofl, HeadToHeadFinish)

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vesk
