#pragma once

#include "engine/platform/room_client.h"
#include "playtest/player.h"

namespace vesk {

/// Another player of the online race, in a game of its own beside the one under test and on rooms inside the
/// process that both share: it comes to the race, picks a car, drives or stands on the line, and leaves after
/// the time it was given.
class Rival {
public:
    /// What the race was when the rival left.
    struct Leaving {
        bool carCame = false;  ///< its car was made on the rooms, and so on the other game
        bool across = false;   ///< its car had crossed the line, and its time may have gone out
    };

    Rival(Options options, std::shared_ptr<LocalRooms> rooms, float leaveAfter, bool drives);

    /// A frame of the rival's game, or its leaving, once its time is up.
    void step();
    void leave();
    const std::optional<Leaving>& left() const { return left_; }

private:
    static Options ownOptions(Options options);

    Player player_;
    float leaveAfter_;  ///< s of its game
    bool drives_, picked_ = false, driving_ = false;
    std::optional<Leaving> left_;
};

}  // namespace vesk
