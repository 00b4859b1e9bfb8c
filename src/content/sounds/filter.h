/*
 * Splits a signal into low, band and high parts that add up to the input. Samples must go through
 * pass in order, as each leaves its state for the next.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace vesk {

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    Filter(float hz, float resonance) : damping_(1 / std::max(resonance, 0.1f)) { tune(hz); }

    void tune(float hz) {
        // The tangent grows without bound towards half the sample rate, so the pitch stops at 0.45
        // of it.
        slope_ = std::tan(pi * std::clamp(hz, 10.f, 0.45f * sampleRate) / sampleRate);
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands pass(float input) {
        const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
        const float low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band * damping_, input - damping_ * band - low};
    }

private:
    float damping_, slope_ = 0, scale_ = 0;
    float bandState_ = 0, lowState_ = 0;
};

}  // namespace vesk
