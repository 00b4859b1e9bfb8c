#pragma once

#include <functional>
#include <memory>

#include "engine/core/signal.h"
#include "engine/platform/ads.h"
#include "engine/scene/component.h"

namespace vesk {

/// Keeps one interstitial and one rewarded advertisement of the network loaded, shows them, and loads anew
/// after every show. It lives through all scenes; a later copy removes itself.
class YandexAdsManager final : public Component {
public:
    using Callback = std::function<void()>;

    /// Context tags only, in this order.
    static const AdRequest& Targeting();

    std::string interstitialAndroid = "R-M-VESK-1", rewardedAndroid = "R-M-VESK-2";
    std::string interstitialIos = "R-M-VESK-3", rewardedIos = "R-M-VESK-4";  ///< kept, never asked for

    static Ref<YandexAdsManager> Instance(Game& game);
    const std::string& InterstitialAdUnitId() const { return interstitialAndroid; }
    const std::string& RewardedAdUnitId() const { return rewardedAndroid; }
    bool IsInterstitialReady() const { return interstitial != nullptr; }
    bool HasInterstitialToShow() const { return IsInterstitialReady(); }
    bool IsRewardedReady() const { return rewarded != nullptr; }
    bool HasRewardedToShow() const { return IsRewardedReady(); }

    void LoadInterstitial();
    void LoadRewarded();
    void ShowInterstitial();
    /// `onReward` runs at most once, when the reward is granted; `onMissed` when the show ends without one.
    void ShowRewarded(Callback onReward, Callback onMissed);
    void InitYandexMediation(bool hasUserConsent, bool isAgeRestricted);

    /// Whether the interstitial was shown (true) or failed to show (false).
    Signal<bool> OnInterstitialClosed;

    COMPONENT(YandexAdsManager, FIELDS(interstitialAndroid, rewardedAndroid, interstitialIos, rewardedIos),
              OPERATIONS(LoadInterstitial, LoadRewarded, ShowInterstitial))

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void load(AdFormat format);
    void loaded(AdFormat format, std::shared_ptr<Advertisement> ad);
    void failedToLoad(AdFormat format, const std::string& message);
    void destroyInterstitial();
    void destroyRewarded();
    void interstitialEnded(bool shown, const std::string& message);
    void rewardGrantedNow(int amount, const std::string& type);
    void rewardedEnded(bool dismissed, const std::string& message);
    bool present(Advertisement& ad);
    /// A handler for the advertisement's events, which does nothing once this wrapper is gone.
    template <class... Args>
    std::function<void(Args...)> handler(void (YandexAdsManager::*method)(Args...));

    std::unique_ptr<AdLoader> interstitialLoader, rewardedLoader;
    std::shared_ptr<Advertisement> interstitial, rewarded;
    bool interstitialRequested = false, rewardedRequested = false;
    bool rewardGranted = false;
    Callback onRewardEarned, onRewardMissed;
};

}  // namespace vesk
