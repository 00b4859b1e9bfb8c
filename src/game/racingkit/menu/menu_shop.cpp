// Buying in the kit's menu.
#include "engine/scene/game.h"
#include "game/racingkit/menu/kit_menu.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/ui/screen_widgets.h"

namespace vesk::NOVK {

// Treats vehicles and tracks alike through pointers to their common base. The name is the key in
// the save, so a vehicle and a track must not share one.
void MenuManager::CheckForUnlockedVehiclesAndTracks() {
    std::vector<Ware*> wares;
    wares.reserve(menuVehicles.size() + menuTracks.size());
    for (Ware& ware : menuVehicles) wares.push_back(&ware);
    for (Ware& ware : menuTracks) wares.push_back(&ware);
    std::vector<std::string> names;
    std::ranges::transform(wares, std::back_inserter(names), &Ware::name);

    PlayerData& data = game().shared<PlayerData>();
    data.LoadCurrency(names);
    for (Ware* ware : wares) {
        // Wares preset as unlocked are passed on before the flag is read again from the save;
        // reading first would overwrite the preset.
        if (ware->unlocked) data.Unlock(ware->name);
        ware->unlocked = prefs().getInt(ware->name) == 1;
    }
}

// Opening the wardrobes for each vehicle in turn dresses them all in what they wear. They end up
// turned to the last vehicle, so Customize() opens them again for the one on show.
void MenuManager::LoadCustomizations() {
    wardrobes_.emplace_back(game(), Wardrobe::paints, bodyColors);
    wardrobes_.emplace_back(game(), Wardrobe::rims, rims);
    for (Wardrobe& wardrobe : wardrobes_)
        for (int index = 0; index < std::ssize(menuVehicles); ++index)
            wardrobe.open(menuVehicles[index], index);
}

void MenuManager::preview(std::size_t wardrobe, int id) {
    // A menu whose start failed has no wardrobes.
    if (wardrobe >= wardrobes_.size()) return;
    wardrobes_[wardrobe].preview(id);
    show(state);
}

void MenuManager::ApplyCustomizationChanges() {
    // An unpaid preview is not kept: keep() passes over items that are not owned.
    for (Wardrobe& wardrobe : wardrobes_) wardrobe.keep();
    UpdateUI();
}

void MenuManager::RevertCustomizationChanges() {
    for (Wardrobe& wardrobe : wardrobes_) wardrobe.revert();
}

// Owned items count 0, so a new paint at 500 and new rims at 300 make 800, and 300 once the paint
// is owned.
int MenuManager::incartCr() const {
    int due = 0;
    for (const Wardrobe& wardrobe : wardrobes_) due += wardrobe.price();
    return due;
}

int MenuManager::amountDue() {
    const Ware* ware = shownWare();
    return !ware ? incartCr() : ware->unlocked ? 0 : ware->price;
}

// Only asks. Nothing is paid or unlocked until AcceptPrompt().
void MenuManager::Buy() {
    ButtonSFX();
    const std::string thing = state == State::VehicleSelect ? "this vehicle" : "this track";
    const bool affordable = game().shared<PlayerData>().currency >= amountDue(), inCart = !shownWare();
    if (affordable)
        CreatePromptPanel("CONFIRM ACTION", "Do you really want to " +
                                                (inCart ? "make this purchase" : "purchase " + thing) + "?");
    else
        CreatePromptPanel("NOT ENOUGH CURRENCY", "You do not have enough currency to " +
                                                     (inCart ? "make this purchase" : "buy " + thing));
    reveal(promptCancel, affordable);
}

void MenuManager::CreatePromptPanel(const std::string& heading, const std::string& text) {
    write(promptTitle, heading);
    write(promptText, text);
    reveal(promptPanel, true);
}

void MenuManager::AcceptPrompt() {
    PlayerData& data = game().shared<PlayerData>();
    // The notice of too little currency can be accepted too; this check makes that just close the
    // panel.
    if (data.currency < amountDue()) return ClosePromptPanel();
    // Must come before the unlocking below, after which amountDue() would be 0.
    data.DeductCurrency(amountDue());
    if (Ware* ware = shownWare()) {
        ware->unlocked = true;
        data.Unlock(ware->name);
    } else if (state == State::Customize) {
        for (Wardrobe& wardrobe : wardrobes_) wardrobe.buy();
        // Leaves for the vehicle screen. The revert inside finds nothing to undo, since buy() has
        // already kept the previews.
        Back();
    }
    ClosePromptPanel();
}

// Closing without buying also takes off the previewed paint and rims, and the redraw brings the
// cart back to 0.
void MenuManager::ClosePromptPanel() {
    reveal(promptPanel, false);
    RevertCustomizationChanges();
    UpdateUI();
}

}  // namespace vesk::NOVK
