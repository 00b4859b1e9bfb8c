#pragma once

#include "engine/ui/controls.h"
#include "game/common/spin_wheel.h"

namespace vesk {

class GoogleMobileAdsController;

/// A button that shows a rewarded advertisement. It can be pressed only while one is loaded, locks itself
/// when pressed, and 5 s after the advertisement has ended, paid or not, it is armed again and asks for a new
/// one. Each kind states what it pays.
class RewardedAdButton : public Component {
public:
    Ref<Button> adButton;  ///< the one on its own node
    Ref<Node> Loading;     ///< shown while it cannot be pressed
    Ref<Node> Labels;      ///< shown while it can
    Ref<GoogleMobileAdsController> googleMobileAdsController;
    bool canShow = true;
    std::string porText = "1";

    void OnClickK() { click(); }
    void Nagrada(bool unused = false);
    void No_Nagrada();
    Sequence SS();

    COMPONENT(RewardedAdButton, FIELDS(Loading, Labels, canShow, porText),
              OPERATIONS(OnClickK, No_Nagrada, SS))

protected:
    bool adLoaded() const;
    virtual bool ready() const { return adLoaded() && canShow; }
    virtual void click();
    virtual void reward() = 0;
    void showAd();
    bool switchesLabels = true;

private:
    void onStart() override;
    void onUpdate() override;
};

/// The shop's button, which pays $100.
class ButtonShowRewardedAds final : public RewardedAdButton {
public:
    static constexpr int payment = 100;

    DERIVED_COMPONENT(ButtonShowRewardedAds, RewardedAdButton)

private:
    void reward() override;
};

/// The wheel's button: a watched advertisement turns the wheel once for free. With no attempts left it turns
/// it at once, and the wheel says that none are left. A spin under way blocks it.
class RewardedAdsButtonMG5 final : public RewardedAdButton {
public:
    bool spinning = false;  ///< set by the wheel

    RewardedAdsButtonMG5() { switchesLabels = false; }

    DERIVED_COMPONENT(RewardedAdsButtonMG5, RewardedAdButton, FIELDS(spinning))

private:
    bool ready() const override { return RewardedAdButton::ready() && !spinning; }
    void click() override;
    void reward() override;
};

}  // namespace vesk
