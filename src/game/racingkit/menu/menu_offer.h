#pragma once

#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/racingkit/race/race_kinds.h"

// What the kit's menu has to sell.
namespace vesk::NOVK {

struct Ware {
    std::string name;  ///< of a vehicle or a track, also its key in the save
    int price = 0;
    bool unlocked = false;
};

struct MenuVehicle : Ware {
    std::string resourceName;
    Ref<Node> vehicle;                                             ///< in the showroom
    Asset<Material> vehicleBody, VehicleRims;                      ///< shared with the vehicle that races
    float speed = 0, acceleration = 0, handling = 0, braking = 0;  ///< 0 to 1

    RECORD(MenuVehicle, FIELDS(name, price, unlocked, resourceName, vehicle, vehicleBody, VehicleRims, speed,
                               acceleration, handling, braking))
};

struct MenuTrack : Ware {
    std::string trackLength, sceneName;
    Asset<Sprite> image;
    RaceType raceType = RaceType::Circuit;
    AiDifficulty aiDifficulty = AiDifficulty::Meduim;
    int laps = 3, aiCount = 4;

    RECORD(MenuTrack, FIELDS(name, price, unlocked, trackLength, sceneName, image, raceType, aiDifficulty,
                             laps, aiCount))
};

/// A paint or a set of rims. One that costs nothing is owned from the start.
struct VisualUpgrade : Ware {
    struct BodyColorAndRims {
        std::string vehicle_name;
        Asset<Texture> texture;
        RECORD(BodyColorAndRims, FIELDS(vehicle_name, texture))
    };

    int ID = 0;
    Ref<Label> priceText;
    std::vector<BodyColorAndRims> visualUpgrade;  ///< in the order of the vehicles

    RECORD(VisualUpgrade, FIELDS(name, price, unlocked, ID, priceText, visualUpgrade))
};

/// The paints or the rims: trying one on a vehicle, and keeping it.
class Wardrobe {
public:
    struct Kind {
        const char *word, *ownedKey, *currentKey;
        Asset<Material> MenuVehicle::*material;
    };
    static constexpr Kind paints{"color", "BodyColor", "CurrentBodyColor", &MenuVehicle::vehicleBody};
    static constexpr Kind rims{"rim", "VehicleRim", "CurrentRim", &MenuVehicle::VehicleRims};

    Wardrobe(Game& game, Kind kind, std::vector<VisualUpgrade>& items)
        : game_(game), kind_(kind), items_(items) {}

    /// Turns to a vehicle: notes what it owns, and puts on what it wears.
    void open(const MenuVehicle& vehicle, int vehicleIndex);
    void preview(int id);
    int price() const;  ///< of the preview; 0 if it is owned
    void buy();
    void keep();  ///< the preview, if it is owned
    void revert();
    void writePrices() const;

private:
    std::string ownedKey(const VisualUpgrade& item) const;
    bool wear(const VisualUpgrade& item);

    Game& game_;
    Kind kind_;
    std::vector<VisualUpgrade>& items_;
    const MenuVehicle* vehicle_ = nullptr;
    int vehicleIndex_ = 0;
    VisualUpgrade* selected_ = nullptr;
    Asset<Texture> lastTexture_;  // from before the preview
};

std::string credits(int amount);  ///< "12,500 Cr"

}  // namespace vesk::NOVK
