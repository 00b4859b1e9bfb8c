#pragma once

#include <span>

#include "engine/audio/mixer.h"

namespace vesk {

inline float peakOf(std::span<const float> values) {
    float peak = 0;
    for (float value : values) peak = std::isfinite(value) ? std::max(peak, std::abs(value)) : INFINITY;
    return peak;
}

/// The mean level of one channel, in dB below full scale.
inline float levelOf(std::span<const float> values, int channels = 1, int channel = 0) {
    double power = 1e-12;
    for (std::size_t i = channel; i < values.size(); i += channels) power += values[i] * values[i];
    return static_cast<float>(10 * std::log10(power * channels / static_cast<double>(values.size())));
}

/// The level of the quietest tenth of a second.
inline float quietestOf(const Samples& samples) {
    const std::size_t window = samplesIn(0.1f) * samples.channels;
    float least = 0;
    for (std::size_t first = 0; first + window <= samples.values.size(); first += window)
        least = std::min(least, levelOf(std::span(samples.values).subspan(first, window)));
    return least;
}

/// How sharply a mono or left channel bends at a frame, counted round the end. A click is a sharp bend.
inline float bendAt(const Samples& samples, int frame) {
    const int frames = static_cast<int>(samples.values.size()) / samples.channels;
    const auto at = [&](int i) { return samples.values[(i + frames) % frames * samples.channels]; };
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

}  // namespace vesk
