#pragma once

#include <climits>

#include "engine/platform/preferences.h"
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

}  // namespace vesk
