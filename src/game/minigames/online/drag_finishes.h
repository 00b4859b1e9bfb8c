#pragma once

#include <map>

#include "game/minigames/head_to_head.h"
#include "game/minigames/online/network_view.h"

namespace vesk {

/// The drag strip's finish in the online race. Each game times its own car, from its own lights to its own
/// copy of the line, and tells the other by a finish marker; the shorter time wins on both, however late and
/// in whatever order the markers come. A car that has not crossed once its time is past the other's is
/// beaten, and says so by a marker of its own. Either game leaves the room three seconds after it knows.
///
/// The other game's word is taken only when it could be true: a time that a car can drive, with that car
/// seen at this line at about that time. Otherwise what crossed this game's line first decides, and a rival
/// that says nothing once this car is across is one that has gone.
class FinishDragOnline final : public HeadToHeadFinish, public Streamed {
public:
    static constexpr float staying = 3;        ///< s in the room after the verdict
    static constexpr float hardestStart = 20;  ///< m/s², more than any car's from a standstill
    static constexpr float earliest = 3;       ///< s before its time that a rival's car may be seen here
    static constexpr float networkDelay =
        3;  ///< s of the rooms' clock between a rival's word and its car here
    static constexpr float silence =
        5;  ///< s, of the race and of the rooms' clock, to wait for a rival's time

    void Pdisconnected();  ///< the opponent has gone: a win, unless its time was already in
    /// The other game's car took `time` s from the lights there, or more; `theirsOnTie`: it wins a tie.
    void heard(float time, bool theirsOnTie);
    /// The rival has gone: nothing it says counts any more, and the race is decided for the win that
    /// `Pdisconnected` gives.
    void giveUp() {
        givenUp_ = true;
        claimAhead();
    }
    using HeadToHeadFinish::settled;

    void OnPhotonSerializeView(PhotonStream& stream) override;

    DERIVED_COMPONENT(FinishDragOnline, HeadToHeadFinish, OPERATIONS(Pdisconnected))

private:
    struct Claim {
        float time = 0;  ///< s of the rival's race
        bool theirsOnTie = false;
        double heard = 0;  ///< s on the rooms' clock
    };
    struct Sighting {
        float time = 0;    ///< s of this race
        double rooms = 0;  ///< s on the rooms' clock
    };

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    float raceTime() const;  ///< s since the lights here, 0 before them
    /// s on the rooms' clock, which a network's delay keeps to, while a game's time need not.
    double roomsTime() const;
    void crossAt(float time);  ///< s of the race
    void watchRival();
    void judge();
    bool believable() const;
    bool dismissed() const;  ///< the rival's time can no longer be believed
    bool silent() const;     ///< this car is across, and the rival has said nothing for long
    void decide(bool won);   ///< and leave the room a little later

    float lightsOut_ = -1;         ///< s of the scene's time
    float shortest_ = 0;           ///< s that a car needs from the start to here at the least
    Vec3 toward_{0, 0, 1};         ///< from the start to the line
    std::map<int, float> beyond_;  ///< m that each of the rival's cars is past the line, by its view
    std::optional<float> ownTime_;
    std::optional<Sighting> seen_;  ///< the rival's car, past the line
    std::optional<Claim> claim_;
    double crossed_ = 0;  ///< s on the rooms' clock
    bool givenUp_ = false;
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
