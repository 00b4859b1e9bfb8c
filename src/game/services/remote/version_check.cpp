/*
 * Compares a fetched version with the running one at start, and lets buttons open the store page.
 */
#include "game/services/remote/version_check.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/services/remote/remote_text.h"

namespace vesk {

void checkup::onStart() {
    fetchRemoteText(*this, "verKw.txt", [this](const std::string& text) {
        log().info("verKw.txt: {}", text);
        // Versions compare as decimal numbers, so 1.10 equals 1.1 and is below 1.9. If either
        // cannot be parsed, no prompt appears.
        const auto remote = parseVersion(text), running = parseVersion(game().shared<Device>().version);
        if (remote && running && *remote > *running) scene().instantiate("CanvasUpdateVer");
    });
}

void gostoreupd::OnPress() {
    game().shared<Device>().openAddress(storeAddress);
    node().root().destroy();
}

void Feedback::OnP() { game().shared<Device>().openAddress(storeAddress); }

}  // namespace vesk
