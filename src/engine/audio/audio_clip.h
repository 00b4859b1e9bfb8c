#pragma once

#include <cmath>
#include <functional>
#include <future>
#include <vector>

namespace vesk {

inline constexpr int sampleRate = 44100;

inline std::size_t samplesIn(float seconds) { return std::lround(std::max(seconds, 0.f) * sampleRate); }

/// Sound as numbers from -1 to 1; with two channels, left and right take turns.
struct Samples {
    int channels = 1;
    std::vector<float> values;
};

/// A sound of known length, whose samples are made only once someone can hear them.
class AudioClip {
public:
    AudioClip(float seconds, std::function<Samples()> make) : length_(seconds), make_(std::move(make)) {}

    float length() const { return length_; }  ///< seconds

    void prepare();            ///< starts making the samples in the background; safe on any thread
    bool ready();              ///< prepares, and tells whether `samples` would return at once
    const Samples& samples();  ///< prepares and waits

private:
    float length_;
    std::function<Samples()> make_;
    std::once_flag started_;
    std::shared_future<Samples> samples_;
};

}  // namespace vesk
