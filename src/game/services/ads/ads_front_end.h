#pragma once

#include <limits>

#include "engine/core/signal.h"
#include "engine/ui/label.h"

namespace vesk {

/// The game's one front end for advertisements, on the persistent node tagged "MobieAdsScripts": it paces
/// interstitials, pays a coin-flip bonus after one that was asked for with true, refills the network's
/// advertisements after each scene load, and reads two remote texts.
class GoogleMobileAdsController final : public Component {
public:
    static constexpr auto tag = "MobieAdsScripts";

    int delayBetweenAds = 30;   ///< seconds of game time between two interstitials
    bool show = false;          ///< the last request that passed the pacing asked for the bonus
    std::string porText = "1";  ///< the remote free text
    Ref<Label> textPorText;
    Ref<Node> exampleCanvas;  ///< the advertising debug panel

    static Ref<GoogleMobileAdsController> instance(Game& game);
    /// Debug lines for the panel.
    static Signal<std::string>& OnDebugLog(Game& game);

    void ShowInterstialAds(bool a);
    void LoadRewardedAds();
    void GetTextt();
    void GetIntervall();
    void ShowExampleCanvas();
    void DebugLog(std::string msg);
    void OpenAdInspector();
    /// The version that the online race's rooms know this game by.
    void GetPhot(Label& label) const;
    void InitializeGoogleMobileAds() {}

    COMPONENT(GoogleMobileAdsController, FIELDS(delayBetweenAds, show, porText, textPorText, exampleCanvas),
              OPERATIONS(ShowInterstialAds, LoadRewardedAds, GetTextt, GetIntervall, ShowExampleCanvas,
                         DebugLog, OpenAdInspector, InitializeGoogleMobileAds))

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void InterClosed(bool wasShown);
    void refill();
};

}  // namespace vesk
