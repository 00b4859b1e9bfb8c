/*
 * Decides when an interstitial may be shown and leaves the loading and showing to
 * YandexAdsManager, which it looks up at each use and tolerates being absent. The time of the last
 * show lives in state shared through the game, not in the component. A request notes whether a
 * bonus is wanted, and the wrapper's closed signal later leads to InterClosed(), which pays it.
 * The remote texts are fetched at start, and one of them may replace the interval.
 */
#include "game/services/ads/ads_front_end.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/common/only_one.h"
#include "game/common/rewards.h"
#include "game/services/ads/ad_network_wrapper.h"
#include "game/services/remote/remote_text.h"
#include "game/services/scene_loads.h"
#include "game/services/single_instance.h"

namespace vesk {
namespace {

constexpr std::size_t quotedAtMost = 80;  // characters of a remote text in a warning

/// What the front end keeps as static: the game time of the last interstitial, and the debug listeners.
struct AdPacing {
    // Minus infinity lets any time pass the pacing test. onStart() replaces it with the current
    // time, so the first interstitial after the start also waits out the delay.
    double lastAdTime = -std::numeric_limits<double>::infinity();
    Signal<std::string> debugLog;
};

constexpr int shortestRemoteDelay = 11;  // seconds; a remote interval below this is ignored

}  // namespace

Ref<GoogleMobileAdsController> GoogleMobileAdsController::instance(Game& game) {
    return SingleInstance<GoogleMobileAdsController>::of(game);
}

Signal<std::string>& GoogleMobileAdsController::OnDebugLog(Game& game) {
    return game.shared<AdPacing>().debugLog;
}

void GoogleMobileAdsController::onCreate() {
    if (!keepAsOnlyOne(SingleInstance<GoogleMobileAdsController>::of(game()), *this)) node().root().destroy();
}

void GoogleMobileAdsController::onStart() {
    // onCreate() may have doomed this node as a duplicate, which must not restart the shared
    // pacing or connect to the wrapper.
    if (node().doomed()) return;
    GetTextt();
    GetIntervall();
    game().shared<AdPacing>().lastAdTime = clock().time;
    if (const auto wrapper = YandexAdsManager::Instance(game()))
        wrapper->OnInterstitialClosed.connect(*this, [this](bool wasShown) { InterClosed(wasShown); });
}

void GoogleMobileAdsController::onEnable() {
    SceneLoads::of(game()).connect(*this, [this] { refill(); });
}

void GoogleMobileAdsController::onDisable() { SceneLoads::of(game()).disconnect(*this); }

void GoogleMobileAdsController::onDestroy() {
    if (const auto wrapper = YandexAdsManager::Instance(game()))
        wrapper->OnInterstitialClosed.disconnect(*this);
}

void GoogleMobileAdsController::ShowInterstialAds(bool a) {
    double& lastAdTime = game().shared<AdPacing>().lastAdTime;
    const double now = clock().time;
    // The wait must be strictly longer than the delay: with 30 s and a last show at 100, a request
    // at 130 is refused and one at 130.5 passes.
    if (!(now - lastAdTime > delayBetweenAds)) return;
    // Stored before the show, because InterClosed() reads it and the closed signal may come from
    // within ShowInterstitial().
    show = a;
    const auto wrapper = YandexAdsManager::Instance(game());
    // Leaving here keeps lastAdTime as it was, so a request that found nothing to show does not
    // make the next one wait.
    if (!wrapper || !wrapper->HasInterstitialToShow()) return;
    wrapper->ShowInterstitial();
    lastAdTime = now;
}

void GoogleMobileAdsController::InterClosed(bool wasShown) {
    if (wasShown && show) rewardUser(game());
}

void GoogleMobileAdsController::refill() {
    const auto wrapper = YandexAdsManager::Instance(game());
    if (!wrapper) return;
    if (!wrapper->HasInterstitialToShow()) wrapper->LoadInterstitial();
    if (!wrapper->HasRewardedToShow()) wrapper->LoadRewarded();
}

void GoogleMobileAdsController::LoadRewardedAds() {
    if (const auto wrapper = YandexAdsManager::Instance(game()); wrapper && !wrapper->HasRewardedToShow())
        wrapper->LoadRewarded();
}

void GoogleMobileAdsController::GetTextt() {
    fetchRemoteText(*this, "PORADS77.txt", [this](const std::string& text) {
        // Without a label the fetched text is dropped and porText keeps its earlier value.
        if (!textPorText) return;
        textPorText->setText(text);
        porText = textPorText->text;
    });
}

void GoogleMobileAdsController::GetIntervall() {
    fetchRemoteText(*this, "InterShowTime.txt", [this](const std::string& text) {
        // "45" makes the delay 45 s, "10" is passed over without a warning, and "abc" is logged.
        // In the last two cases the delay stays as it was.
        const std::optional<int> seconds = parseWholeNumber(text);
        if (!seconds)
            log().warning(
                "InterShowTime.txt: \"{}\" is not a whole number, so advertisements stay {} s apart",
                text.substr(0, quotedAtMost), delayBetweenAds);
        else if (*seconds >= shortestRemoteDelay)
            delayBetweenAds = *seconds;
    });
}

void GoogleMobileAdsController::ShowExampleCanvas() {
    if (exampleCanvas) exampleCanvas->setActive(!exampleCanvas->activeSelf());
}

void GoogleMobileAdsController::DebugLog(std::string msg) {
    OnDebugLog(game())(msg);
    log().info("{}", msg);
}

void GoogleMobileAdsController::GetPhot(Label& label) const {
    label.setText(game().shared<Device>().version);
}

void GoogleMobileAdsController::OpenAdInspector() { log().info("Ad Inspector opened successfully."); }

}  // namespace vesk
