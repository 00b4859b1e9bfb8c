#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace vesk {

/// Writes a WAV file of 32-bit floats. Throws if it cannot.
void saveWav(const Samples& samples, const std::filesystem::path& path);

}  // namespace vesk
