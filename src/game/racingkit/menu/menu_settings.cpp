// The options of the kit's menu.
#include "engine/render/screen.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/menu/kit_menu.h"
#include "game/racingkit/race/player_data.h"

namespace vesk::NOVK {

void MenuManager::loadSettings() {
    // Applied before the dropdown reads the screen's quality, so it shows the level in force. With
    // nothing saved, the current quality stays.
    if (prefs().has(kitPref::graphicLevel)) SetGraphicsQuality(prefs().getInt(kitPref::graphicLevel));
    graphicLevel->value = game().shared<Screen>().quality;
    volumeSlider->value = prefs().getFloat(kitPref::masterVolume, 1);
    playerNameField->text = prefs().getString(kitPref::playerName, playerNameField->text);
    autoAccelToggle->isOn = prefs().getString(kitPref::autoAcceleration) == "True";
    tiltToggle->isOn = prefs().getString(kitPref::mobileControls) == "Tilt";
    // Touch is the fallback: it is on unless "Tilt" was saved.
    touchToggle->isOn = !tiltToggle->isOn;
}

void MenuManager::SetMasterVolFromSlider() {
    prefs().setFloat(kitPref::masterVolume, volumeSlider->value);
    SoundManager::SetVolume(game());
}

void MenuManager::SetPlayerNameFromInputField() {
    prefs().setString(kitPref::playerName, playerNameField->text);
}

// The level is clamped before it is applied and saved, so an outdated number in the preferences is
// replaced by one within range.
void MenuManager::SetGraphicsQuality(int level) {
    level = std::clamp(level, 0, Screen::qualityLevels - 1);
    game().shared<Screen>().quality = level;
    prefs().setInt(kitPref::graphicLevel, level);
}

// Keeps exactly one of the two toggles on, whatever the click did to them.
void MenuManager::chooseSteering(const std::string& style) {
    touchToggle->isOn = style == "Touch";
    tiltToggle->isOn = !touchToggle->isOn;
    prefs().setString(kitPref::mobileControls, style);
}

void MenuManager::ToggleAutoAccel() {
    // Saved as text; loadSettings counts only the exact word "True" as on.
    prefs().setString(kitPref::autoAcceleration, autoAccelToggle->isOn ? "True" : "False");
}

}  // namespace vesk::NOVK
