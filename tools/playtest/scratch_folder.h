/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace vesk {

/// An empty folder that goes again, with all in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vesk-XXXXXX";
        // mkdtemp writes the final name over the X's in pattern itself.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vesk
