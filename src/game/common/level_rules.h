#pragma once

#include "engine/scene/component.h"
#include "game/common/outcome.h"

namespace vesk {

/// What kind of level this is: the part of the level's manager that cars, cameras and dashboards read.
class LevelRules : public Component {
public:
    bool online = false;
    bool race = false;        ///< against a computer opponent
    bool tugOfWar = false;    ///< roped to an opponent
    bool chaseCar = false;    ///< hunted by an opponent
    bool canStartNow = true;  ///< false until the start lights say go
    bool useTimer = false;
    bool enablePricep = false;  ///< the player tows a trailer
    bool useSkids = true;       ///< wheels leave tracks
    int UrovenRacers = 1;       ///< the computer drivers' level
    float cameraFar = 500;      ///< m
    bool ended = false;  ///< the scene's decision as the level shows it: `claimEnding` sets it, nothing else

    bool claimEnding() const { return vesk::claimEnding(game()); }

    COMPONENT(LevelRules, FIELDS(online, race, tugOfWar, chaseCar, canStartNow, useTimer, enablePricep,
                                 useSkids, UrovenRacers, cameraFar, ended))
};

/// The part of the level's timer through which endings and the pause stop it.
class LevelClock : public Component {
public:
    enum class State { Disabled, Counting };

    State timerState = State::Disabled;

    COMPONENT(LevelClock, FIELDS(timerState))
};

}  // namespace vesk
