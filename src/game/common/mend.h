#pragma once

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace vesk {

/// Puts `value` in place of what the save holds under `key`, a value that no game writes, and the log says
/// what it was and why it cannot stand.
inline void mend(Preferences& prefs, Log& log, std::string_view key, const Preference& value,
                 std::string_view why) {
    const auto shown = [](const Preference& any) {
        return std::visit([](const auto& one) { return fmt::format("{}", one); }, any);
    };
    log.warning("The save held {} as '{}', which {}, so it is {} now", key,
                shown(prefs.all().find(key)->second), why, shown(value));
    prefs.set(key, value);
}

}  // namespace vesk
