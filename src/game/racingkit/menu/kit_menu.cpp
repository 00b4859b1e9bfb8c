/*
 * Moves the menu between its screens, pages through vehicles and tracks, adjusts the race and
 * starts it. After the start, screen changes pass through show(), which sets the state before it
 * redraws. vehicleIndex is the vehicle on show, while the preferences hold the one chosen, and
 * leaving the vehicle screen returns to the latter.
 */
#include "game/racingkit/menu/kit_menu.h"

#include "engine/scene/game.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/race/player_data.h"

namespace vesk::NOVK {
namespace {

// Stops at either end instead of wrapping: with a count of 3, value 2 stepped by 1 stays 2. The
// enum must be numbered from 0 without gaps.
template <class Enum>
Enum stepped(Enum value, int step, int count) {
    return static_cast<Enum>(std::clamp(static_cast<int>(value) + step, 0, count - 1));
}

}  // namespace

void MenuManager::onCreate() {
    CheckForUnlockedVehiclesAndTracks();
    loadSettings();
    LoadCustomizations();
}

void MenuManager::onStart() {
    state = State::Main;
    CycleVehicles(storedVehicle());
    UpdateUI();
}

// A saved index that no longer fits the list, such as 5 with 4 vehicles, falls back to the first
// vehicle.
int MenuManager::storedVehicle() const {
    const int stored = prefs().getInt(kitPref::selectedVehicle);
    return stored >= 0 && stored < std::ssize(menuVehicles) ? stored : 0;
}

void MenuManager::CycleVehicles(int index) {
    // Read before vehicleIndex changes, so the new vehicle takes over the angle of the one it
    // replaces.
    const Quat facing = vehicle().vehicle->rotation();
    vehicleIndex = index;
    for (const MenuVehicle& each : menuVehicles) each.vehicle->setActive(&each == &vehicle());
    vehicle().vehicle->setRotation(facing);
}

void MenuManager::ButtonSFX() const {
    if (const auto sound = scene().find<SoundManager>()) sound->PlaySound("Button", true);
}

void MenuManager::show(State next) {
    ButtonSFX();
    state = next;
    UpdateUI();
}

void MenuManager::Customize() {
    for (Wardrobe& wardrobe : wardrobes_) wardrobe.open(vehicle(), vehicleIndex);
    show(State::Customize);
}

void MenuManager::Settings() {
    // A second press closes the settings. Without this check previousState_ would become Settings
    // itself and Back could not leave.
    if (state == State::Settings) return show(previousState_);
    previousState_ = state;
    show(State::Settings);
}

void MenuManager::Back() {
    switch (state) {
        case State::Main: game().quitting = true; break;
        // Browsing is undone by showing the stored vehicle again, then the case goes on to the
        // main screen.
        case State::VehicleSelect: CycleVehicles(storedVehicle()); [[fallthrough]];
        case State::TrackSelect: show(State::Main); break;
        case State::Customize:
            RevertCustomizationChanges();
            show(State::VehicleSelect);
            break;
        case State::Settings: show(previousState_); break;
        case State::Loading: break;
    }
}

// Wraps at both ends. Adding the size keeps the sum from going negative: from index 0 of 4, a step
// of -1 gives (0 - 1 + 4) % 4 = 3.
void MenuManager::turnPage(int step) {
    const auto next = [&](int index, const auto& all) {
        return (index + step + static_cast<int>(all.size())) % static_cast<int>(all.size());
    };
    if (state == State::VehicleSelect) CycleVehicles(next(vehicleIndex, menuVehicles));
    if (state == State::TrackSelect) trackIndex = next(trackIndex, menuTracks);
    show(state);
}

void MenuManager::ChooseVehicle() {
    // Must be stored before Back(), which shows the stored vehicle again. For a locked vehicle
    // nothing is stored, so Back() returns to the earlier choice.
    if (vehicle().unlocked) prefs().setInt(kitPref::selectedVehicle, vehicleIndex);
    Back();
}

void MenuManager::AdjustRaceType(int step) {
    track().raceType = stepped(track().raceType, step, raceTypes);
    UpdateUI();
}

void MenuManager::AdjustLaps(int step) {
    track().laps = std::clamp(track().laps + step, 1, mostLaps);
    UpdateUI();
}

void MenuManager::AdjustAiCount(int step) {
    track().aiCount = std::clamp(track().aiCount + step, 0, maxOpponents);
    UpdateUI();
}

void MenuManager::AdjustAiDifficulty(int step) {
    track().aiDifficulty = stepped(track().aiDifficulty, step, static_cast<int>(AiDifficulty::Hard) + 1);
    UpdateUI();
}

Sequence MenuManager::Play() {
    prefs().setString(kitPref::playerVehicle, vehicle().resourceName);
    prefs().setString(kitPref::raceType, std::string(enumName(track().raceType)));
    prefs().setString(kitPref::difficulty, std::string(enumName(track().aiDifficulty)));
    prefs().setInt(kitPref::opponents, track().aiCount);
    prefs().setInt(kitPref::laps, track().laps);
    show(State::Loading);
    const auto load = game().loadScene(track().sceneName);
    // The loop ends only when the load fails, and the player is then returned to the track screen.
    while (!load->failed) {
        if (loadingBar) loadingBar->fillAmount = load->progress;
        co_await nextFrame();
    }
    show(State::TrackSelect);
}

}  // namespace vesk::NOVK
