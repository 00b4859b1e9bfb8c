/*
 * Runs a cycle of load, show, destroy and reload for each of the two formats. load() raises a
 * requested flag and gives the loader its callbacks; loaded() lowers the flag, stores the
 * advertisement and hooks its events; the ended handlers destroy it and ask for the next. Flag and
 * stored pointer together hold a format to one request or one advertisement at a time. onCreate()
 * also installs present() on the network, which puts up the card, and onDestroy() takes it away
 * again.
 */
#include "game/services/ads/ad_network_wrapper.h"

#include "engine/scene/game.h"
#include "game/common/only_one.h"
#include "game/services/ads/ad_card.h"
#include "game/services/consent/privacy.h"
#include "game/services/outside.h"
#include "game/services/single_instance.h"

namespace vesk {
namespace {

// The log's words for each kind.
struct Words {
    const char* loading;  // "загрузка межстраничной"
    const char* notSent;
    const char* loaded;
    const char* notLoaded;
};

const Words& wordsFor(AdFormat format) {
    static const Words interstitial{"межстраничной", "межстраничной", "межстраничная загружена",
                                    "межстраничная не загрузилась"};
    static const Words rewarded{"наградной", "наградной", "наградная загружена", "наградная не загрузилась"};
    return format == AdFormat::Interstitial ? interstitial : rewarded;
}

}  // namespace

const AdRequest& YandexAdsManager::Targeting() {
    static const AdRequest targeting{
        .contextTags = {"games", "mobile games", "racing", "offroad", "cars", "driving", "simulator"}};
    return targeting;
}

Ref<YandexAdsManager> YandexAdsManager::Instance(Game& game) {
    return SingleInstance<YandexAdsManager>::of(game);
}

template <class... Args>
std::function<void(Args...)> YandexAdsManager::handler(void (YandexAdsManager::*method)(Args...)) {
    // The method is called with named arguments, so one that takes a shared_ptr by value gets its
    // own copy of the pointer.
    return [self = Ref(*this), method](Args... args) {
        if (self) self->guard([&] { (*self.*method)(args...); });
    };
}

void YandexAdsManager::onCreate() {
    // A later wrapper removes only itself; the front end beside it decides about the node.
    if (!keepAsOnlyOne(SingleInstance<YandexAdsManager>::of(game()), *this)) return destroy();
    // A duplicate has returned by now, so the loaders and the presenter belong to the wrapper that
    // was kept.
    AdNetwork& network = adNetwork(game());
    interstitialLoader = network.loader(AdFormat::Interstitial);
    rewardedLoader = network.loader(AdFormat::Rewarded);
    network.presenter = [self = Ref(*this)](Advertisement& ad) { return self && self->present(ad); };
}

void YandexAdsManager::onStart() {
    // Applied ahead of the two loads; after them, the first requests could leave before the
    // privacy settings are in place.
    YandexPrivacy::Apply(game());
    LoadInterstitial();
    LoadRewarded();
}

void YandexAdsManager::onDestroy() {
    // A duplicate must not take away the presenter or empty the slot, since both belong to the
    // kept wrapper.
    if (Instance(game()).get() != this) return;
    destroyInterstitial();
    destroyRewarded();
    adNetwork(game()).presenter = nullptr;
    SingleInstance<YandexAdsManager>::of(game()) = {};
}

void YandexAdsManager::LoadInterstitial() { load(AdFormat::Interstitial); }
void YandexAdsManager::LoadRewarded() { load(AdFormat::Rewarded); }

void YandexAdsManager::load(AdFormat format) {
    const bool isInterstitial = format == AdFormat::Interstitial;
    bool& requested = isInterstitial ? interstitialRequested : rewardedRequested;
    // Does nothing while a request is out or an advertisement is held, so callers may ask as often
    // as they like.
    if (requested || (isInterstitial ? IsInterstitialReady() : IsRewardedReady())) return;
    const std::string& unit = isInterstitial ? InterstitialAdUnitId() : RewardedAdUnitId();
    log().info("[YandexAds] загрузка {} {}", wordsFor(format).loading, unit);
    // Raised before the loader is called: a loader that answers at once lowers it from inside the
    // call, and raising it afterwards would then block this format's later loads.
    requested = true;
    try {
        // A copy, because Targeting() returns one shared constant object and the unit differs by
        // format.
        AdRequest request = Targeting();
        request.adUnitId = unit;
        const auto onLoaded = handler(&YandexAdsManager::loaded);
        const auto onFailed = handler(&YandexAdsManager::failedToLoad);
        (isInterstitial ? interstitialLoader : rewardedLoader)
            ->load(
                request,
                [onLoaded, format](std::shared_ptr<Advertisement> ad) { onLoaded(format, std::move(ad)); },
                [onFailed, format](const std::string& message) { onFailed(format, message); });
    } catch (const std::exception& failure) {
        // A request that threw may never call back; with the flag left up, the check above would
        // turn away each later attempt.
        requested = false;
        log().warning("[YandexAds] запрос {} не ушёл: {}", wordsFor(format).notSent, failure.what());
    }
}

void YandexAdsManager::loaded(AdFormat format, std::shared_ptr<Advertisement> ad) {
    log().info("[YandexAds] {}", wordsFor(format).loaded);
    if (format == AdFormat::Interstitial) {
        interstitialRequested = false;
        // An advertisement still held is unhooked and destroyed before its place is taken, so its
        // events cannot reach the handlers meant for the new one.
        destroyInterstitial();
        interstitial = std::move(ad);
        const auto ended = handler(&YandexAdsManager::interstitialEnded);
        interstitial->onDismissed = [ended] { ended(true, ""); };
        interstitial->onFailedToShow = [ended](const std::string& message) { ended(false, message); };
    } else {
        rewardedRequested = false;
        destroyRewarded();
        rewarded = std::move(ad);
        const auto ended = handler(&YandexAdsManager::rewardedEnded);
        rewarded->onRewarded = handler(&YandexAdsManager::rewardGrantedNow);
        rewarded->onDismissed = [ended] { ended(true, ""); };
        rewarded->onFailedToShow = [ended](const std::string& message) { ended(false, message); };
    }
}

void YandexAdsManager::failedToLoad(AdFormat format, const std::string& message) {
    (format == AdFormat::Interstitial ? interstitialRequested : rewardedRequested) = false;
    log().warning("[YandexAds] {}: {}", wordsFor(format).notLoaded, message);
}

void YandexAdsManager::destroyInterstitial() {
    if (!interstitial) return;
    // Handlers go before destroy(), so an event raised during the teardown cannot lead back into
    // interstitialEnded() and start a second reload.
    interstitial->onDismissed = nullptr;
    interstitial->onFailedToShow = nullptr;
    interstitial->destroy();
    interstitial = nullptr;
}

void YandexAdsManager::destroyRewarded() {
    if (!rewarded) return;
    rewarded->onRewarded = nullptr;
    rewarded->onDismissed = nullptr;
    rewarded->onFailedToShow = nullptr;
    rewarded->destroy();
    rewarded = nullptr;
}

void YandexAdsManager::ShowInterstitial() {
    // With none held this only starts a load. OnInterstitialClosed is not raised for such a
    // request, so a caller must not wait for it.
    if (!interstitial) {
        log().warning("[YandexAds] межстраничная ещё не готова");
        LoadInterstitial();
        return;
    }
    interstitial->show();
}

void YandexAdsManager::interstitialEnded(bool shown, const std::string& message) {
    if (!shown) log().warning("[YandexAds] межстраничная не показалась: {}", message);
    destroyInterstitial();
    LoadInterstitial();
    // Raised last, when the old advertisement is gone and the next one has been requested, so
    // listeners see the wrapper in its settled state.
    OnInterstitialClosed(shown);
}

void YandexAdsManager::ShowRewarded(Callback onReward, Callback onMissed) {
    // The callbacks are not stored on this path: onMissed runs before the method returns, and an
    // advertisement that loads later is not shown by itself.
    if (!rewarded) {
        log().warning("[YandexAds] наградная не готова");
        LoadRewarded();
        if (onMissed) onMissed();
        return;
    }
    onRewardEarned = std::move(onReward);
    onRewardMissed = std::move(onMissed);
    // Lowered before the show; left up from the previous one, it would make rewardGrantedNow()
    // drop the new reward.
    rewardGranted = false;
    rewarded->show();
}

void YandexAdsManager::rewardGrantedNow(int amount, const std::string& type) {
    // The first event finds false and pays; a repeat within the same show finds true and is
    // ignored.
    if (std::exchange(rewardGranted, true)) return;
    log().info("[YandexAds] награда: {} {}", amount, type);
    if (onRewardEarned) onRewardEarned();
}

void YandexAdsManager::rewardedEnded(bool dismissed, const std::string& message) {
    if (!dismissed) log().warning("[YandexAds] наградная не показалась: {}", message);
    // Dismissed after a reward gives no missed call; dismissed without one, or a failed show,
    // gives exactly one. The callback is moved to a local and run last, because it may call
    // ShowRewarded() again, and callbacks stored by that call would be wiped by the clearing
    // below.
    Callback missed = dismissed && rewardGranted ? nullptr : std::move(onRewardMissed);
    onRewardEarned = onRewardMissed = nullptr;
    destroyRewarded();
    LoadRewarded();
    if (missed) missed();
}

void YandexAdsManager::InitYandexMediation(bool hasUserConsent, bool isAgeRestricted) {
    YandexPrivacy::SetUserConsent(game(), hasUserConsent);
    YandexPrivacy::SetAgeRestricted(game(), isAgeRestricted);
}

bool YandexAdsManager::present(Advertisement& ad) {
    Node& card =
        scene().instantiate(ad.format() == AdFormat::Rewarded ? "AdCardRewarded" : "AdCardInterstitial");
    // The card holds a weak reference, so it does not keep the advertisement alive. If the wrapper
    // drops the last owner while the card is up, lock() in AdCard::end() gives null and the card
    // closes without reporting.
    card.get<AdCard>()->showing = ad.weak_from_this();
    return true;
}

}  // namespace vesk
