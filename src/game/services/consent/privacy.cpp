/*
 * Keeps the privacy answers in the saved preferences and mirrors them into fields of the ad
 * network. Each setter commits its answer first and then updates its own field, while `Apply`
 * reads the stored answers back and overwrites all three fields. Both paths need the ad network to
 * have been provided, because `adNetwork` throws otherwise.
 */
#include "game/services/consent/privacy.h"

#include "game/services/outside.h"

namespace vesk::YandexPrivacy {
namespace {

// Any stored number other than 1 reads as no; `absent` decides only when the key is missing.
bool isYes(const Game& game, const char* key, int absent) { return game.prefs.getInt(key, absent) == 1; }

void store(Game& game, const char* key, bool yes) {
    game.prefs.setInt(key, yes ? 1 : 0);
    game.prefs.commit();
}

const char* shown(bool yes) { return yes ? "True" : "False"; }

}  // namespace

bool UserConsent(const Game& game) { return isYes(game, userConsentKey, 1); }
bool AgeRestricted(const Game& game) { return isYes(game, ageRestrictedKey, 0); }
bool LocationConsent(const Game& game) { return isYes(game, locationConsentKey, 0); }

void SetUserConsent(Game& game, bool consent) {
    store(game, userConsentKey, consent);
    adNetwork(game).userConsent = consent;
}

void SetAgeRestricted(Game& game, bool restricted) {
    store(game, ageRestrictedKey, restricted);
    adNetwork(game).ageRestricted = restricted;
}

void SetLocationConsent(Game& game, bool consent) {
    store(game, locationConsentKey, consent);
    adNetwork(game).locationTracking = consent;
}

void Apply(Game& game) {
    AdNetwork& network = adNetwork(game);
    network.userConsent = UserConsent(game);
    network.ageRestricted = AgeRestricted(game);
    network.locationTracking = LocationConsent(game);
    game.log.info("[Yandex] согласие применено: данные={} возраст<13={} геолокация={}",
                  shown(network.userConsent), shown(network.ageRestricted), shown(network.locationTracking));
}

}  // namespace vesk::YandexPrivacy
