#pragma once

#include "engine/platform/device.h"

namespace vesk {

/// The switch of the headsets' displays.
struct XRCompat {
    static bool Enabled(const Device& device) { return device.xrEnabled; }
    /// Starts each display that is plugged in, or stops each.
    static void SetEnabled(Device& device, bool enabled) {
        for (XRDisplay& display : device.xrDisplays) display.running = enabled;
    }
};

}  // namespace vesk
