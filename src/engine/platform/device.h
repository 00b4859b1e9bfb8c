#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vesk {

/// What the machine can tell and do, beyond input and drawing.
class Device {
public:
    static std::string builtVersion();

    enum class Orientation { Landscape, Portrait };

    /// Whether a network interface other than the loopback is up.
    bool reachable() const;
    std::string language() const;  ///< its English name
    /// Hands an address to the system, as a link would; a simulated run only remembers it.
    void openAddress(const std::string& address);

    /// The part of a screen that no notch or bar covers. A desktop has none of those.
    Box2 safeArea(Vec2 screen) const { return {{}, screen}; }

    std::optional<bool> forcedReachability;  ///< for simulated runs
    bool opensAddresses = false;             ///< only a game in a window does
    std::vector<std::string> openedAddresses;
    std::string version = builtVersion();  ///< the game's own, such as "1.0"
    bool analyticsEnabled = false;         ///< nothing is collected either way
    Orientation orientation = Orientation::Landscape;
    int targetFrameRate = 60;
};

}  // namespace vesk
