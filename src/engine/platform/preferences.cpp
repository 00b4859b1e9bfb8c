/*
 * Keeps the settings in memory and gathers what changed, which commit hands to the save file's own
 * thread; destruction commits what is left.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/save_file.h"

namespace vesk {

Preferences::Preferences(const std::filesystem::path& folder) {
    if (!folder.empty()) file_ = std::make_unique<SaveFile>(folder, values_);
}

Preferences::~Preferences() { commit(); }

void Preferences::set(std::string_view key, Preference value) {
    const auto [stored, added] = values_.try_emplace(std::string(key), value);
    // An equal value of the same type records no change, so setting it every frame causes no
    // write. Int 1 replaced by float 1 does count.
    if (!added && stored->second == value) return;
    stored->second = value;
    changes_[stored->first] = std::move(value);
}

void Preferences::remove(std::string_view key) {
    const std::string name(key);
    if (values_.erase(name)) changes_[name] = std::nullopt;
}

void Preferences::removeAll() {
    for (const auto& [key, value] : values_) changes_[key] = std::nullopt;
    values_.clear();
}

void Preferences::commit() {
    if (file_ && !changes_.empty()) file_->store(changes_);
    changes_.clear();
}

std::optional<std::string> Preferences::takeProblem() { return file_ ? file_->takeProblem() : std::nullopt; }

}  // namespace vesk
