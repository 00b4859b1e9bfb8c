#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace vesk {

/// The preferences on disk: a SQLite database, written by a thread of its own.
class SaveFile {
public:
    /// Fills `values` from the folder's save.
    SaveFile(const std::filesystem::path& folder, PreferenceValues& values);

    void store(const PreferenceChanges& changes);
    std::optional<std::string> takeProblem();

private:
    void claim(const std::filesystem::path& folder);
    int load(const std::filesystem::path& path, PreferenceValues& values);
    void setAside(const std::filesystem::path& path);
    bool write(const PreferenceChanges& changes);
    void writeUntil(std::stop_token stop);
    void complainOfDisk();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> claim_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    PreferenceChanges waiting_;
    std::optional<std::string> problem_;
    bool complained_ = false;
    std::jthread writer_;  // last, so that it has finished before the rest goes
};

}  // namespace vesk
