#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// The three privacy flags that the ad network needs, kept in the save, where 1 means yes.
namespace YandexPrivacy {

inline constexpr auto userConsentKey = "YandexUserConsent";  ///< to personalised advertising
inline constexpr auto ageRestrictedKey = "YandexAgeRestricted";
inline constexpr auto locationConsentKey = "YandexLocationConsent";

bool UserConsent(const Game& game);  ///< yes when nothing is stored
bool AgeRestricted(const Game& game);
bool LocationConsent(const Game& game);

// Each stores the flag at once and hands it to the network.
void SetUserConsent(Game& game, bool consent);
void SetAgeRestricted(Game& game, bool restricted);
void SetLocationConsent(Game& game, bool consent);

/// Hands all three to the network.
void Apply(Game& game);

}  // namespace YandexPrivacy
}  // namespace vesk
