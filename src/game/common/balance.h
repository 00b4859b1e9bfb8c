#pragma once

#include <climits>

#include "game/common/mend.h"
#include "game/common/preference_keys.h"

namespace vesk {

enum class Currency { Money, RP };

inline const char* balanceKey(Currency currency) {
    return currency == Currency::Money ? pref::money : pref::rp;
}
inline int balance(const Preferences& prefs, Currency currency) { return prefs.getInt(balanceKey(currency)); }

/// Adds to a balance, or takes from it. It stops at 0 and at the largest integer.
inline void pay(Preferences& prefs, Currency currency, int amount) {
    const long long sum = static_cast<long long>(balance(prefs, currency)) + amount;
    prefs.setInt(balanceKey(currency), static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

/// A balance that the save holds as something no balance can be, a whole number below 0 or no whole number at
/// all, starts again from 0, and the log says so.
inline void mendBalance(Preferences& prefs, Log& log, const char* key) {
    const auto found = prefs.all().find(key);
    if (found == prefs.all().end()) return;
    const int* held = std::get_if<int>(&found->second);
    if (held && *held >= 0) return;
    mend(prefs, log, key, 0, "no balance can be");
}

}  // namespace vesk
