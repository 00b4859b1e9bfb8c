#pragma once

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace vesk {

/// A stored value as it was stored: a text in quotes, and a float with its point, so that neither passes for
/// a whole number.
inline std::string shownAsStored(const Preference& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    std::string fraction = fmt::format("{}", std::get<float>(value));
    if (fraction.find_first_of(".en") == fraction.npos) fraction += ".0";  // not for 1e+30, inf or nan
    return fraction;
}

/// Puts `value` in place of what the save holds under `key`, a value that no game writes, and the log says
/// what it was and why it cannot stand.
inline void mend(Preferences& prefs, Log& log, std::string_view key, const Preference& value,
                 std::string_view why) {
    log.warning("The save held {} as {}, which {}, so it is {} now", key,
                shownAsStored(prefs.all().find(key)->second), why, shownAsStored(value));
    prefs.set(key, value);
}

}  // namespace vesk
