#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Base of the wheel of fortune, for the advertisement button that gives a free spin.
class SpinWheel : public Component {
public:
    int popitok = 0;  ///< attempts left

    /// A spin; `free` costs no RP. It still takes an attempt, and while none is left it shows why.
    virtual void TurnWheel(bool free) = 0;

    COMPONENT(SpinWheel, FIELDS(popitok), OPERATIONS(TurnWheel))
};

/// Base of that button, which stands on the spin game's `ButtonSpinAds`. The wheel's game finds it and sets
/// `spinning` while a spin or a reward is under way; once an advertisement has paid, the button calls
/// `scene().find<SpinWheel>()->TurnWheel(true)`.
class SpinAdsButton : public Component {
public:
    bool spinning = false;

    COMPONENT(SpinAdsButton, FIELDS(spinning))
};

}  // namespace vesk
