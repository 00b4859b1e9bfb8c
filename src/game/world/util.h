#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk::Ombra {

/// String and folder routines of the world wrapper.
struct Util {
    /// One string for each 8-bit, NUL-terminated pointer.
    static std::vector<std::string> ToStringArray(const std::vector<const char*>& pointers);
    /// First copies `count` pointers from `address`.
    static std::vector<std::string> ToStringArray(const char* const* address, std::size_t count);
    /// Deletes a folder with all that it holds. A symbolic link is removed itself, never followed.
    static void DeleteTree(const std::filesystem::path& directory);
};

}  // namespace vesk::Ombra
