/*
 * Adds the service components to the game's registry, then provides the outside services and
 * applies the stored analytics choice.
 */
#include "game/services/components.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/services/ads/ad_card.h"
#include "game/services/ads/ad_network_wrapper.h"
#include "game/services/ads/ads_front_end.h"
#include "game/services/ads/debug_panel.h"
#include "game/services/ads/rewarded_buttons.h"
#include "game/services/consent/consent_switch.h"
#include "game/services/outside.h"
#include "game/services/remote/internet_gate.h"
#include "game/services/remote/version_check.h"

namespace vesk {

void registerServices(Game& game) {
    Registry& registry = game.registry();
    registry.add<YandexAdsManager, GoogleMobileAdsController, AdCard, AdsExampleUI>();
    registry.add<ButtonShowRewardedAds, RewardedAdsButtonMG5>();
    registry.add<EditorConsentDialogToggleSwitch2, AnalTogle, ConsentFlagSwitch, ATTManager>();
    registry.add<AdsPersToggle, Initad, privacyN, removePriv>();
    registry.add<checkup, gostoreupd, Feedback, checkICnew, ICnew>();
    provideOutsideServices(game);
    // Only a stored 1 turns collection on. AnalTogle reads this flag, not the stored value, when
    // it is enabled, so the flag has to be restored here.
    game.shared<Device>().analyticsEnabled = game.prefs.getInt(AnalTogle::storedKey) == 1;
    // The returned reference is dropped; the call is made so that the system exists.
    game.shared<CardKeys>();
}

}  // namespace vesk
