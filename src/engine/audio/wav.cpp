/*
 * Writes the header and then the samples in one pass, since the sizes follow from the sample count
 * before anything is written.
 */
#include "engine/audio/wav.h"

#include <fstream>

namespace vesk {

void saveWav(const Samples& samples, const std::filesystem::path& path) {
    // The 38 bytes are what the RIFF size counts besides the samples: 4 for WAVE, 8 + 18 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr int floatFormat = 3, formatBytes = 18, headerBytes = 38;
    const std::size_t frameBytes = samples.channels * sizeof(float);
    const std::size_t bytes = samples.values.size() * sizeof(float);
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](std::size_t number, int width) {
        for (int i = 0; i < width; ++i) file.put(static_cast<char>(number >> 8 * i));
    };
    file << "RIFF";
    put(headerBytes + bytes, 4);
    file << "WAVEfmt ";
    put(formatBytes, 4);
    put(floatFormat, 2);
    put(samples.channels, 2);
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * sizeof(float), 2);
    put(0, 2);
    file << "data";
    put(bytes, 4);
    file.write(reinterpret_cast<const char*>(samples.values.data()), static_cast<std::streamsize>(bytes));
    // Stream errors persist, so this one check also catches a file that did not open.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vesk
