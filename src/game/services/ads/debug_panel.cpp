/*
 * Appends each debug line of the front end to a running text and shows it on a label.
 */
#include "game/services/ads/debug_panel.h"

#include "game/services/ads/ads_front_end.h"

namespace vesk {

void AdsExampleUI::onStart() {
    if (initBtn)
        initBtn->clicked.connect(*this, [this] {
            if (debugLogText) debugLogText->setText("DEBUG LOG: \n");
        });
}

void AdsExampleUI::onEnable() {
    GoogleMobileAdsController::OnDebugLog(game()).connect(*this,
                                                          [this](std::string msg) { HandleDebugLog(msg); });
}

// Lines sent while the panel is disabled are not kept for it, so its log has gaps for those times.
void AdsExampleUI::onDisable() { GoogleMobileAdsController::OnDebugLog(game()).disconnect(*this); }

void AdsExampleUI::HandleDebugLog(std::string msg) {
    textLog += "\n" + msg + "\n";
    if (debugLogText) debugLogText->setText(textLog);
}

}  // namespace vesk
