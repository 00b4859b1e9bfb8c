/*
 * Takes a rewarded button from the press to its rearming. click() leads to showAd(), which locks
 * the button through canShow; later Nagrada() or No_Nagrada() starts SS(), which unlocks it after
 * a wait. onUpdate() asks ready() anew each time, so the button follows the wrapper's state
 * without any event. The derived kinds supply the reward and may change the press.
 */
#include "game/services/ads/rewarded_buttons.h"

#include "engine/scene/game.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"
#include "game/services/ads/ad_network_wrapper.h"
#include "game/services/ads/ads_front_end.h"

namespace vesk {
namespace {

constexpr float rearmSeconds = 5;
constexpr auto wheelScene = "miniGame5";

}  // namespace

void RewardedAdButton::onStart() {
    googleMobileAdsController = scene().findTagged<GoogleMobileAdsController>(GoogleMobileAdsController::tag);
    adButton = node().get<Button>();
    if (adButton) adButton->clicked.connect(*this, [this] { OnClickK(); });
    if (googleMobileAdsController) porText = googleMobileAdsController->porText;
}

bool RewardedAdButton::adLoaded() const {
    const auto wrapper = YandexAdsManager::Instance(game());
    return wrapper && wrapper->HasRewardedToShow();
}

void RewardedAdButton::onUpdate() {
    const bool canPress = ready();
    if (adButton) adButton->interactable = canPress;
    if (!switchesLabels) return;
    if (Loading) Loading->setActive(!canPress);
    if (Labels) Labels->setActive(canPress);
}

void RewardedAdButton::click() {
    if (adLoaded()) showAd();
}

void RewardedAdButton::showAd() {
    const Ref<RewardedAdButton> self(*this);
    // Needs a wrapper to exist. Callers check adLoaded() first, which is false without one.
    YandexAdsManager::Instance(game())->ShowRewarded(
        [self] {
            if (self) self->guard([&] { self->Nagrada(); });
        },
        [self] {
            if (self) self->guard([&] { self->No_Nagrada(); });
        });
    // Holds even if a callback has already run inside the call above, because SS() waits 5 s
    // before it sets this to true.
    canShow = false;
}

void RewardedAdButton::Nagrada(bool) {
    reward();
    start(SS());
}

void RewardedAdButton::No_Nagrada() { start(SS()); }

Sequence RewardedAdButton::SS() {
    if (googleMobileAdsController) porText = googleMobileAdsController->porText;
    co_await seconds(rearmSeconds);
    canShow = true;
    if (googleMobileAdsController) googleMobileAdsController->LoadRewardedAds();
}

void ButtonShowRewardedAds::reward() {
    // A reward that arrives in another scene pays nothing.
    if (scene().name() != scenes::shop) return;
    pay(prefs(), Currency::Money, payment);
    announceReward(game(), fmt::format("+${}", payment));
}

void RewardedAdsButtonMG5::click() {
    const Ref<SpinWheel> wheel = scene().find<SpinWheel>();
    if (!wheel) return;
    // At 0 or below the wheel is turned without an advertisement; from 1 up the advertisement
    // comes first and reward() does the turning.
    if (wheel->popitok <= 0)
        wheel->TurnWheel(true);
    else if (adLoaded())
        showAd();
}

void RewardedAdsButtonMG5::reward() {
    if (const Ref<SpinWheel> wheel = scene().find<SpinWheel>(); wheel && scene().name() == wheelScene)
        wheel->TurnWheel(true);
}

}  // namespace vesk
