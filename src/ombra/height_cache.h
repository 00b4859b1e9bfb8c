#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace vesk::ombra {

/// Keeps grids of heights in a folder. It only ever saves time: whatever fails here is generated again.
class HeightCache {
public:
    HeightCache() = default;
    explicit HeightCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// False when the file is missing or damaged.
    bool load(const std::string& name, std::span<float> heights) const;
    void store(const std::string& name, std::span<const float> heights) const;
    /// Removes the oldest grids once the folder has outgrown its limit.
    void trim() const;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder_;  ///< empty for no cache
};

}  // namespace vesk::ombra
