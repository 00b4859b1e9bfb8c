#pragma once

#include "engine/scene/node.h"

namespace vesk::Ombra {

/// Flies its node level of its own accord, looking down at the ground some way ahead: left and right turn it,
/// up and down climb and sink, and Shift hurries it.
class WorldFlight final : public Component {
public:
    float speed = 90;        ///< m/s
    float turnRate = 35;     ///< degrees a second
    float climbRate = 80;    ///< m/s
    float hurry = 4;         ///< times the speed while Shift is held
    float lowest = 30;       ///< metres above sea level
    float lookAhead = 1500;  ///< metres ahead at which it looks at the sea level

    COMPONENT(WorldFlight, FIELDS(speed, turnRate, climbRate, hurry, lowest, lookAhead))

private:
    void onUpdate() override;
};

}  // namespace vesk::Ombra
