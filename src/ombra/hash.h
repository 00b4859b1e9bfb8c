#pragma once

#include <cstdint>
#include <string_view>

namespace vesk::ombra {

/// FNV-1a, which is the same on every machine.
inline std::uint64_t hashBytes(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

inline std::uint32_t hashCell(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint32_t hash = std::uint32_t(x) * 0x9e3779b1 ^ std::uint32_t(y) * 0x85ebca77 ^ seed * 0xc2b2ae3d;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
    return (hash ^ hash >> 13) * 0x297a2d39;
}

/// Random numbers that belong to one cell of a lattice, whoever asks and whenever.
class CellRandom {
public:
    CellRandom(std::int64_t x, std::int64_t y, std::uint32_t seed) : cell_(hashCell(x, y, seed)) {}

    float value() { return float(hashCell(cell_, ++drawn_, 1) >> 8) / (1 << 24); }  ///< in [0, 1)
    float range(float least, float most) { return least + (most - least) * value(); }

private:
    std::uint32_t cell_;
    int drawn_ = 0;
};

}  // namespace vesk::ombra
