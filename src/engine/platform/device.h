#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace vesk {

using WallClock = std::chrono::system_clock;

/// What the machine can tell and do, beyond input and drawing.
class Device {
public:
    enum class Orientation { Landscape, Portrait };

    /// Whether a network interface other than the loopback is up.
    bool reachable() const;
    std::string language() const;  ///< its English name

    /// The part of a screen that no notch or bar covers. A desktop has none of those.
    Box2 safeArea(Vec2 screen) const { return {{}, screen}; }

    /// The calendar's time, which outlives the game.
    WallClock::time_point now() const { return forcedNow.value_or(WallClock::now()); }

    std::optional<bool> forcedReachability;          ///< for simulated runs
    std::optional<WallClock::time_point> forcedNow;  ///< for simulated runs
    Orientation orientation = Orientation::Landscape;
    int targetFrameRate = 60;
};

}  // namespace vesk
