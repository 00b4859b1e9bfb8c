#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace vesk {

inline constexpr int carCount = 9;
inline constexpr int upgradeSteps = 3;

/// What the garage can improve. The names are part of the stored keys.
enum class CarPart { Engine, Suspension, Tyres };

/// The keys of the save. Each holds a whole number unless its comment says otherwise; flags are 1 or 0.
namespace pref {

inline constexpr auto started = "started";              ///< the first-run defaults are written
inline constexpr auto sceneToLoad = "LevelToLoadZagr";  ///< text
inline constexpr auto rewardNotice = "UpdateText";      ///< text; "0" is nothing to show
inline constexpr auto carHeldByPause = "CarActive";
inline constexpr auto difficultyChanged = "UpdateDiff";
inline constexpr auto money = "PlayerMoney";
inline constexpr auto rp = "PlayerRP";
inline constexpr auto shortfall = "nnmm";
inline constexpr auto ratePrompt = "FirstShow";  ///< 0 not yet shown, 1 shown, 2 never again
inline constexpr auto damagePercent = "stamina";
inline constexpr auto spinAttempts = "pop";
inline constexpr auto selectedVehicle = "SelectedKVTVehicle";

inline constexpr auto musicVolume = "musicVolume";       ///< float
inline constexpr auto controlsScale = "CanvasUprScale";  ///< float: the touch canvas's reference height
/// The bounds of "CanvasUprScale" that the button size slider sets, from 0 to its most, 400.
inline constexpr float smallestButtons = 900, largestButtons = 500;
inline constexpr auto controlsOpacity = "CanvasUprTransparency";  ///< float
inline constexpr auto driverRemoved = "Driver";
inline constexpr auto noInterstitials = "ShowAd";
inline constexpr auto musicOff = "MUS";
inline constexpr auto vegetationOff = "TREE";

inline std::string levelOpen(int level) { return "OpeneDlevel" + std::to_string(level); }
inline std::string levelStars(int level) { return "levSta" + std::to_string(level); }
inline std::string levelDifficulty(int level) { return "levSlog" + std::to_string(level); }  ///< text
inline std::string carOwned(int car) { return "car" + std::to_string(car) + "buyed"; }

/// A whole number for the engine, a float for the other parts.
inline std::string partBase(CarPart part, int car) {
    return "Car" + std::string(enumName(part)) + std::to_string(car);
}
/// A tenth of the base once that step is bought.
inline std::string partUpgrade(CarPart part, int car, int step) {
    return partBase(part, car) + "Upgrade" + std::to_string(step);
}

}  // namespace pref
}  // namespace vesk
