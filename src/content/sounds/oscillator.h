#pragma once

#include "content/sounds/tone.h"

namespace vesk {

/// A tone's bare wave, sample by sample.
class Oscillator {
public:
    /// Whatever is random in it repeats after `lapSamples` samples, or `lapCycles` cycles.
    Oscillator(const Tone& tone, std::uint32_t seed, std::uint32_t lapSamples, std::uint32_t lapCycles)
        : tone_(tone), seed_(seed), lapSamples_(lapSamples), lapCycles_(lapCycles) {}

    float next(double hz, float ringDepth);

private:
    float noise(std::uint32_t index) const;
    float pulse(float phase) const;
    float string(float step);

    const Tone& tone_;
    std::uint32_t seed_, lapSamples_, lapCycles_;
    std::uint32_t sample_ = 0;
    double cycles_ = 0;
    std::vector<float> string_;
};

}  // namespace vesk
