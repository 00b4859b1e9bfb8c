/*
 * Declares the menu as a set of screens, with `state` naming the one on show. Navigation goes
 * through show(), which sets the state and has UpdateUI redraw the interface from it. vehicleIndex
 * and trackIndex pick the entry that the screens, the shop and the race settings work on. Paints
 * and rims are tried and kept through two Wardrobe objects, built when the menu is created, and
 * Play hands the choices to the race through the preferences.
 */
#pragma once

#include "engine/ui/text_field.h"
#include "game/racingkit/menu/menu_offer.h"

namespace vesk::NOVK {

/// The kit's front menu: vehicles, paints, tracks, race settings and options.
class MenuManager final : public Component {
public:
    // The order matters: UpdateUI uses the value as an index into its array of titles, so a new
    // state needs a title at the same place.
    enum class State { Main, VehicleSelect, TrackSelect, Customize, Settings, Loading };

    State state = State::Main;
    // Neither list may be empty: onUpdate reads the current vehicle, and UpdateUI writes the
    // current track whatever the screen.
    std::vector<MenuVehicle> menuVehicles;
    std::vector<MenuTrack> menuTracks;
    // The wardrobes refer to these lists and point at the previewed item inside them, so they must
    // not grow or shrink during a preview.
    std::vector<VisualUpgrade> bodyColors, rims;
    int vehicleIndex = 0, trackIndex = 0;
    // raceTypes is a count: with 7, AdjustRaceType can reach the values 0 to 6.
    int maxOpponents = 5, raceTypes = 7;
    bool autoRotateVehicles = true, rotateVehicleByDrag = true;
    float rotateSpeed = 5;                      ///< degrees a second
    bool applyExpensiveGraphicChanges = false;  ///< not read: every change of quality is made in full

    // The screens.
    std::map<State, Ref<Node>> panels;
    // Looked up with [], so a type without an entry shows an empty name and gains an empty entry.
    std::map<RaceType, std::string> raceTypeNames;
    std::map<AiDifficulty, std::string> difficultyNames;
    Ref<Label> title, currency, itemName, itemPrice, cartTotal;
    Ref<Label> trackLength, raceType, laps, aiCount, aiDifficulty, bestTime;
    Ref<Image> trackImage, loadingBar, speedBar, accelerationBar, handlingBar, brakingBar;
    Ref<Node> backButton, cart, arrows, statBars, lock, buyButton, selectButton, customizeButton, raceButton,
        applyButton;
    // One panel serves both the question before a purchase and the notice of too little currency;
    // the notice hides promptCancel.
    Ref<Node> promptPanel, promptCancel;
    Ref<Label> promptTitle, promptText;
    Ref<Slider> volumeSlider;
    Ref<Dropdown> graphicLevel;
    Ref<TextField> playerNameField;
    Ref<Toggle> touchToggle, tiltToggle, autoAccelToggle;

    // kit_menu.cpp
    void VehicleSelect() { show(State::VehicleSelect); }
    void TrackSelect() { show(State::TrackSelect); }
    void Customize();
    void Settings();
    void Back();
    void NextArrow() { turnPage(1); }
    void PreviousArrow() { turnPage(-1); }
    void ChooseVehicle();
    void AdjustRaceType(int step);
    void AdjustLaps(int step);
    void AdjustAiCount(int step);
    void AdjustAiDifficulty(int step);
    Sequence Play();

    // menu_shop.cpp
    void Buy();
    void AcceptPrompt();
    void ClosePromptPanel();
    // Takes the ID of the item, not its place in the list.
    void SelectColor(int id) { preview(0, id); }
    void SelectRim(int id) { preview(1, id); }
    void ApplyCustomizationChanges();

    // menu_settings.cpp
    void SetMasterVolFromSlider();
    void SetPlayerNameFromInputField();
    void GetGrahicLevelFromDropdown() { SetGraphicsQuality(graphicLevel->value); }
    // loadSettings compares the saved style with "Tilt", so the spelling must match there.
    void ToggleTouchControl() { chooseSteering("Touch"); }
    void ToggleTiltControl() { chooseSteering("Tilt"); }
    void ToggleAutoAccel();

    COMPONENT(MenuManager,
              FIELDS(state, menuVehicles, menuTracks, bodyColors, rims, vehicleIndex, trackIndex,
                     maxOpponents, raceTypes, autoRotateVehicles, rotateVehicleByDrag, rotateSpeed,
                     applyExpensiveGraphicChanges, panels, raceTypeNames, difficultyNames),
              FIELDS(title, currency, itemName, itemPrice, cartTotal, trackLength, raceType, laps, aiCount,
                     aiDifficulty, bestTime, trackImage, loadingBar, speedBar, accelerationBar, handlingBar,
                     brakingBar),
              FIELDS(backButton, cart, arrows, statBars, lock, buyButton, selectButton, customizeButton,
                     raceButton, applyButton, promptPanel, promptCancel, promptTitle, promptText,
                     volumeSlider, graphicLevel, playerNameField, touchToggle, tiltToggle, autoAccelToggle),
              OPERATIONS(VehicleSelect, TrackSelect, Customize, Settings, Back, NextArrow, PreviousArrow,
                         ChooseVehicle, AdjustRaceType, AdjustLaps, AdjustAiCount, AdjustAiDifficulty, Play),
              OPERATIONS(Buy, AcceptPrompt, ClosePromptPanel, SelectColor, SelectRim,
                         ApplyCustomizationChanges, SetMasterVolFromSlider, SetPlayerNameFromInputField,
                         GetGrahicLevelFromDropdown, ToggleTouchControl, ToggleTiltControl, ToggleAutoAccel))

private:
    // at() throws when the index is outside the list, which includes an empty list.
    MenuVehicle& vehicle() { return menuVehicles.at(vehicleIndex); }
    MenuTrack& track() { return menuTracks.at(trackIndex); }
    // The vehicle or track on sale, or null on the other screens, where amountDue() turns to the
    // cart.
    Ware* shownWare();

    // kit_menu.cpp
    void onCreate() override;
    void onStart() override;
    void show(State next);
    void turnPage(int step);
    int storedVehicle() const;
    void CycleVehicles(int index);
    void ButtonSFX() const;

    // menu_screens.cpp
    void onUpdate() override;
    void UpdateUI();
    void writeTrack();
    void RotateVehicle();
    void LerpStats();

    // menu_shop.cpp
    void CheckForUnlockedVehiclesAndTracks();
    void LoadCustomizations();
    void RevertCustomizationChanges();
    void preview(std::size_t wardrobe, int id);  ///< 0 for the paints, 1 for the rims
    int incartCr() const;
    // The price of the ware on show, 0 if it is unlocked, or the total of the cart when no ware is
    // shown.
    int amountDue();
    void CreatePromptPanel(const std::string& heading, const std::string& text);

    // menu_settings.cpp
    void loadSettings();
    void SetGraphicsQuality(int level);
    void chooseSteering(const std::string& style);

    // preview() picks by position, so this order must stay.
    std::vector<Wardrobe> wardrobes_;  // the paints, then the rims
    // The screen that Settings was opened from, to which it returns.
    State previousState_ = State::Main;
    // 1 or -1. Set during a drag, and kept as the direction of the automatic turning afterwards.
    float rotateDir_ = 1;
    // Decided when a press begins, and cleared once no pointer is left.
    bool dragging_ = false;
};

}  // namespace vesk::NOVK
