#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Base of the wheel of fortune, for the advertisement button that gives a free spin
/// (`RewardedAdsButtonMG5`).
class SpinWheel : public Component {
public:
    int popitok = 0;  ///< attempts left

    /// A spin; `free` costs no RP. It still takes an attempt, and while none is left it shows why.
    virtual void TurnWheel(bool free) = 0;

    COMPONENT(SpinWheel, FIELDS(popitok), OPERATIONS(TurnWheel))
};

}  // namespace vesk
