#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vesk {

using WallClock = std::chrono::system_clock;

/// A headset's display, which the game starts and stops.
struct XRDisplay {
    std::string name;
    bool running = false;
};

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

    /// The calendar's time, which outlives the game.
    WallClock::time_point now() const { return forcedNow.value_or(WallClock::now()); }

    std::optional<bool> forcedReachability;          ///< for simulated runs
    std::optional<WallClock::time_point> forcedNow;  ///< for simulated runs
    bool opensAddresses = false;                     ///< only a game in a window does
    std::vector<std::string> openedAddresses;
    std::string version = builtVersion();  ///< the game's own, such as "1.0"
    bool analyticsEnabled = false;         ///< nothing is collected either way
    Orientation orientation = Orientation::Landscape;
    bool xrEnabled = false;             ///< the engine's extended-reality setting
    std::vector<XRDisplay> xrDisplays;  ///< those plugged in; a desktop has none
    int targetFrameRate = 60;
    bool verticalSync = true;  ///< the window waits for the screen's refresh to show a frame
    bool screenSleeps = true;  ///< the system may blank the screen while nobody touches anything
};

}  // namespace vesk
