#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

namespace vesk {

inline constexpr float reverbSeconds = 1.8f;

/// Adds to each channel of `mix` what a hall would make of `dry`, which has one value to each of its frames.
void addReverb(std::span<const float> dry, Samples& mix);

}  // namespace vesk
