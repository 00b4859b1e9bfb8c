#include "content/sounds/oscillator.h"

#include "engine/audio/audio_clip.h"

namespace vesk {
namespace {

float sine(double cycles) { return std::sin(2 * pi * static_cast<float>(cycles - std::floor(cycles))); }

/// A saw whose drop is rounded over two samples, since a sharp one folds back as a whistle.
float saw(float phase, float step) {
    const float after = std::max(1 - phase / step, 0.f), before = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

float Oscillator::next(double hz, float ringDepth) {
    const float step = static_cast<float>(hz / sampleRate);
    ++sample_;
    cycles_ += hz / sampleRate;
    const float phase = static_cast<float>(cycles_ - std::floor(cycles_));
    switch (tone_.wave) {
        case Wave::sine:
            return sine(ringDepth == 0 ? cycles_
                                       : cycles_ + ringDepth * sine(cycles_ * tone_.ring.x) / (2 * pi));
        case Wave::triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::saw: return saw(phase, step);
        case Wave::square: return saw(phase, step) - saw(repeat(phase + 0.5f, 1), step);
        case Wave::noise: return noise(sample_ % lapSamples_);
        case Wave::string: return string(step);
        case Wave::pulses: return pulse(phase);
    }
    return 0;
}

float Oscillator::noise(std::uint32_t index) const {
    std::uint32_t bits = index + seed_ * 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>(bits ^ bits >> 16) / 0x1p31f - 1;
}

// An exhaust: each firing is a quick rise of pressure that ebbs before the next.
float Oscillator::pulse(float phase) const {
    const auto firing = static_cast<std::uint32_t>(cycles_) % lapCycles_;
    const float strength = (tone_.firing.empty() ? 1 : tone_.firing[firing % tone_.firing.size()]) *
                           (1 + tone_.rough * noise(~firing));
    const float pressure = 3 * (std::exp(-7 * phase) - std::exp(-40 * phase)) * (1 - phase);
    return strength * pressure * (1 + tone_.rasp * noise(sample_ % lapSamples_));
}

// A pluck runs up and down the string, and loses some of its edge on each trip.
float Oscillator::string(float step) {
    const float period = std::max(1 / step, 3.f), then = static_cast<float>(string_.size()) - period + 0.5f;
    if (then < 1)
        return string_.emplace_back(0.7f * saw(static_cast<float>(cycles_), step) + 0.4f * noise(sample_));
    const auto at = static_cast<std::size_t>(then);
    const auto averaged = [&](std::size_t i) { return (string_[i - 1] + string_[i]) / 2; };
    return string_.emplace_back(lerp(averaged(at), averaged(at + 1), then - static_cast<float>(at)));
}

}  // namespace vesk
