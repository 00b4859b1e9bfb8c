#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace vesk {

/// What the machine can tell and do, beyond input and drawing.
class Device {
public:
    enum class Orientation { Landscape, Portrait };

    /// Whether a network interface other than the loopback is up.
    bool reachable() const;
    std::string language() const;  ///< its English name

    /// The part of a screen that no notch or bar covers. A desktop has none of those.
    Box2 safeArea(Vec2 screen) const { return {{}, screen}; }

    std::optional<bool> forcedReachability;  ///< for simulated runs
    Orientation orientation = Orientation::Landscape;
    int targetFrameRate = 60;
};

}  // namespace vesk
