/*
 * Saves each grid as one file holding a checksum and then the raw floats. Loading recomputes the
 * checksum from the name and the floats, and a mismatch counts as a miss. Storing and trimming
 * drop their errors, and with an empty folder all three do nothing.
 */
#include "ombra/height_cache.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <tuple>
#include <vector>

#include "ombra/hash.h"

namespace vesk::ombra {
namespace {

namespace fs = std::filesystem;

constexpr const char* extension = ".heights";
constexpr std::uint64_t version = 1;  // raise it when the same definition gives other heights
constexpr std::uintmax_t maxFolderBytes = 512 << 20;

// The name takes part, so a file copied to another name no longer loads. Neither does one written
// under another version.
std::uint64_t checksum(const std::string& name, std::span<const float> heights) {
    const std::string_view bytes(reinterpret_cast<const char*>(heights.data()), heights.size_bytes());
    return (hashBytes(name) ^ hashBytes(bytes)) + version;
}

}  // namespace

fs::path HeightCache::fileOf(const std::string& name) const { return folder_ / (name + extension); }

bool HeightCache::load(const std::string& name, std::span<float> heights) const {
    std::error_code error;
    if (folder_.empty() || !fs::is_regular_file(fileOf(name), error)) return false;
    std::ifstream file(fileOf(name), std::ios::binary);
    std::uint64_t sum = 0;
    file.read(reinterpret_cast<char*>(&sum), sizeof sum);
    // The buffer is filled before the sum is compared, so after a false result the caller must
    // overwrite all of it.
    file.read(reinterpret_cast<char*>(heights.data()), std::streamsize(heights.size_bytes()));
    return file && sum == checksum(name, heights);
}

void HeightCache::store(const std::string& name, std::span<const float> heights) const {
    if (folder_.empty()) return;
    std::error_code error;
    fs::create_directories(folder_, error);
    // Written aside and renamed: no reader sees half a file, and no link in its place is followed.
    std::string draft = fileOf(name + "-XXXXXX");
    // mkstemps replaces the six Xs before the suffix, so it has to know that the suffix is 8
    // characters long.
    const int file = mkstemps(draft.data(), int(std::string_view(extension).size()));
    if (file < 0) return;
    const std::uint64_t sum = checksum(name, heights);
    const bool whole = write(file, &sum, sizeof sum) == sizeof sum &&
                       write(file, heights.data(), heights.size_bytes()) == ssize_t(heights.size_bytes());
    // Closing comes first in the test, so the descriptor is released even after a short write.
    if (close(file) == 0 && whole) fs::rename(draft, fileOf(name), error);
    // Clears up after a failure. Once the rename has succeeded, nothing is left under this name.
    fs::remove(draft, error);
}

void HeightCache::trim() const {
    if (folder_.empty()) return;
    std::vector<std::tuple<fs::file_time_type, std::uintmax_t, fs::path>> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() != extension || entry->is_symlink(error)) continue;
        const std::uintmax_t size = entry->file_size(error);
        if (!error) files.emplace_back(entry->last_write_time(error), size, entry->path());
    }
    // Newest first, so the running total crosses the limit among the older files.
    std::ranges::sort(files, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [time, size, path] : files)
        if ((total += size) > maxFolderBytes) fs::remove(path, error);
}

}  // namespace vesk::ombra
