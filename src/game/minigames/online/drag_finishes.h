#pragma once

#include "game/minigames/head_to_head.h"
#include "game/minigames/online/network_view.h"

namespace vesk {

/// The drag strip's finish in the online race. Each game decides by the first car across its own copy of the
/// line; the room's first player streams whether the line is still open.
class FinishDragOnline final : public HeadToHeadFinish, public Streamed {
public:
    void Pdisconnected();  ///< the opponent has gone: a win
    /// The line was closed by the other game before any car crossed it here: the car in front wins.
    void closedElsewhere();

    void OnPhotonSerializeView(PhotonStream& stream) override;

    DERIVED_COMPONENT(FinishDragOnline, HeadToHeadFinish, OPERATIONS(Pdisconnected))

private:
    void onTriggerEnter(Collider& other) override;
    bool playerAhead() const;
};

/// The marker that the first car across the line leaves in the room: it closes the line on every game, and
/// leaves the room three seconds later.
class finishedTrueOnline final : public Component, public Streamed {
public:
    static constexpr float staying = 3;  ///< s

    bool test = false;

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
