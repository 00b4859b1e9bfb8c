#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vesk {

/// The advertising debug panel: a log of the front end's debug lines.
class AdsExampleUI final : public Component {
public:
    Ref<Button> initBtn;  ///< clears the shown log
    Ref<Button> loadInterstitialBtn, showInterstitialBtn, loadInterstitialBtnYandex,
        showInterstitialBtnYandex;
    Ref<Button> loadInterstitialBtnAdmob, showInterstitialBtnAdmob;
    Ref<Label> debugLogText;
    std::string textLog = "DEBUG LOG: \n";

    void HandleDebugLog(std::string msg);

    COMPONENT(AdsExampleUI,
              FIELDS(initBtn, loadInterstitialBtn, showInterstitialBtn, loadInterstitialBtnYandex,
                     showInterstitialBtnYandex, loadInterstitialBtnAdmob, showInterstitialBtnAdmob,
                     debugLogText, textLog),
              OPERATIONS(HandleDebugLog))

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vesk
