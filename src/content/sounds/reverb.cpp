#include "content/sounds/reverb.h"

namespace vesk {
namespace {

// In samples. With no common factors, their echoes never pile up.
constexpr std::array echoDelays{1153, 1289, 1409, 1523, 1657, 1787};
constexpr std::array blurDelays{557, 337, 223};
constexpr int stereoSpread = 36;

/// An echo that comes back duller each time.
void addEchoes(std::span<const float> dry, std::span<float> wet, int delay) {
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (reverbSeconds * sampleRate));
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        dulled += 0.55f * (line[at] - dulled);
        wet[i] += dulled;
        // The offset keeps silence out of the tiny numbers, which are slow.
        line[at] = dry[i] + dulled * feedback + 1e-15f;
    }
}

/// Smears the echoes in time, and leaves their colour alone.
void blur(std::span<float> wet, int delay) {
    std::vector<float> line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        const float fed = wet[i] + 0.6f * line[at];
        wet[i] = std::exchange(line[at], fed) - 0.6f * fed;
    }
}

}  // namespace

void addReverb(std::span<const float> dry, Samples& mix) {
    for (int channel = 0; channel < mix.channels; ++channel) {
        std::vector<float> wet(dry.size());
        for (int delay : echoDelays) addEchoes(dry, wet, delay + channel * stereoSpread);
        for (int delay : blurDelays) blur(wet, delay + channel * stereoSpread);
        for (std::size_t i = 0; i < wet.size(); ++i) mix.values[i * mix.channels + channel] += 0.3f * wet[i];
    }
}

}  // namespace vesk
