#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vesk {

class SaveFile;

using Preference = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, Preference, std::less<>>;
using PreferenceChanges = std::map<std::string, std::optional<Preference>>;  ///< nothing removes the key

/// The value kept under `key`, or `fallback` where there is none or it is of another type.
template <class T>
T valueIn(const PreferenceValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

/// The player's stored values. Reads come from memory; one of the wrong type gives the fallback.
class Preferences {
public:
    /// With no folder nothing is stored. Throws if another copy of the game uses the folder.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string getString(std::string_view key, std::string fallback = "") const {
        return get(key, std::move(fallback));
    }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    bool has(std::string_view key) const { return values_.contains(key); }
    void set(std::string_view key, Preference value);
    void remove(std::string_view key);
    void removeAll();
    const PreferenceValues& all() const { return values_; }

    /// Hands the writes since the last call to the disk as one transaction, without waiting for it.
    void commit();

    /// What the player should be told about the save, once.
    std::optional<std::string> takeProblem();

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        return valueIn(values_, key, std::move(fallback));
    }

    PreferenceValues values_;
    PreferenceChanges changes_;
    std::unique_ptr<SaveFile> file_;
};

}  // namespace vesk
