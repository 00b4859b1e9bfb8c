/*
 * Tries paints and rims on a menu vehicle by swapping the texture of its material, and saves what
 * is owned and worn. open() has to come first, since the other steps use the vehicle it sets. A
 * preview then ends in buy() or keep(), which save it, or in revert(), which puts the old texture
 * back. Payment is up to the caller.
 */
#include "game/racingkit/menu/menu_offer.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "game/racingkit/ui/screen_widgets.h"

namespace vesk::NOVK {

std::string credits(int amount) { return withThousands(amount) + " Cr"; }

// Ownership is saved per vehicle: paint 3 on a vehicle named "Falcon" has the key
// "BodyColor3Falcon".
std::string Wardrobe::ownedKey(const VisualUpgrade& item) const {
    return fmt::format("{}{}{}", kind_.ownedKey, item.ID, vehicle_->name);
}

void Wardrobe::open(const MenuVehicle& vehicle, int vehicleIndex) {
    // Must come before vehicle_ changes, or the old texture would land on the new vehicle's
    // material.
    revert();
    vehicle_ = &vehicle;
    vehicleIndex_ = vehicleIndex;
    for (VisualUpgrade& item : items_)
        item.unlocked = item.price == 0 || game_.prefs.getInt(ownedKey(item)) == 1;
    const int worn = game_.prefs.getInt(kind_.currentKey + vehicle.name, -1);
    if (worn >= 0 && worn < std::ssize(items_)) wear(items_[worn]);
}

bool Wardrobe::wear(const VisualUpgrade& item) {
    const Asset<Material>& material = vehicle_->*kind_.material;
    const auto texture =
        vehicleIndex_ < std::ssize(item.visualUpgrade) ? item.visualUpgrade[vehicleIndex_].texture : nullptr;
    if (material && texture)
        material->texture = texture;
    else
        game_.log.error(
            "You haven't properly configured {} customizations for this vehicle! Ensure you have assigned a "
            "material for your vehicle and the index [{}] of this customization exists or isn't null.",
            kind_.word, item.ID);
    return material && texture;
}

void Wardrobe::preview(int id) {
    const auto item = std::ranges::find(items_, id, &VisualUpgrade::ID);
    const Asset<Material>& material = vehicle_->*kind_.material;
    // Noted only for the first preview in a row, so that reverting after several goes back to the
    // texture before them all.
    if (!selected_ && material) lastTexture_ = material->texture;
    if (item != items_.end() && wear(*item)) selected_ = &*item;
}

int Wardrobe::price() const { return selected_ && !selected_->unlocked ? selected_->price : 0; }

void Wardrobe::buy() {
    if (selected_) selected_->unlocked = true;
    keep();
}

void Wardrobe::keep() {
    if (!selected_ || !selected_->unlocked) return;
    game_.prefs.setInt(ownedKey(*selected_), 1);
    // Saves the place in the list, not the ID; open() reads it back as an index, so reordering the
    // items changes what is worn.
    game_.prefs.setInt(kind_.currentKey + vehicle_->name, static_cast<int>(selected_ - items_.data()));
    selected_ = nullptr;
}

void Wardrobe::revert() {
    if (std::exchange(selected_, nullptr)) (vehicle_->*kind_.material)->texture = lastTexture_;
}

void Wardrobe::writePrices() const {
    for (const VisualUpgrade& item : items_)
        write(item.priceText, item.unlocked ? "Owned" : credits(item.price));
}

}  // namespace vesk::NOVK
