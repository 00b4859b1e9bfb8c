#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vesk {

/// Lowers the frame rate while the player leaves the screen alone, for a screen where all that moves moves
/// slowly: a little at first, and more once nobody has looked for a while. The first touch, key, button,
/// movement of the mouse or turn of the wheel brings the full rate back.
class IdlePace final : public Component {
public:
    float after = 8;       ///< seconds without input
    int frameRate = 20;    ///< frames a second from then on
    float awayAfter = 30;  ///< seconds without input
    int awayFrameRate = 10;

    COMPONENT(IdlePace, FIELDS(after, frameRate, awayAfter, awayFrameRate))

private:
    void onEnable() override;
    void onDisable() override { slowTo(0); }
    void onUpdate() override;
    void slowTo(int rate);  ///< 0 for the full rate

    float idle_ = 0;  ///< seconds, in real time
    Vec2 mouse_;
    int fullRate_ = 0;  ///< while slowed, the rate to go back to
};

}  // namespace vesk
