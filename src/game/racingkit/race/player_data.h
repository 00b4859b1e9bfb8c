#pragma once

#include "engine/scene/component.h"

namespace vesk::NOVK {

/// The kit's keys in the save. A vehicle's or a track's name is a key too, which is 1 once it is unlocked.
namespace kitPref {

inline constexpr auto currency = "Currency";
inline constexpr auto selectedVehicle = "SelectedVehicle";
inline constexpr auto laps = "Laps";
inline constexpr auto opponents = "Opponents";
inline constexpr auto graphicLevel = "GraphicLevel";
inline constexpr auto masterVolume = "MasterVolume";  ///< float
// Texts.
inline constexpr auto playerVehicle = "PlayerVehicle";
inline constexpr auto playerName = "PlayerName";
inline constexpr auto difficulty = "AiDifficulty";
inline constexpr auto raceType = "RaceType";
inline constexpr auto mobileControls = "MobileControlType";
inline constexpr auto autoAcceleration = "AutoAcceleration";

inline std::string bestSeconds(const std::string& scene) { return "BestTimeFloat" + scene; }
inline std::string bestTime(const std::string& scene) { return "BestTime" + scene; }  ///< text

}  // namespace kitPref

/// The kit's own money and unlocks, apart from the career's: `game().shared<PlayerData>()`.
class PlayerData {
public:
    static constexpr int startingCurrency = 100000;

    explicit PlayerData(Game& game) : game_(game) {}

    int currency = 0;

    /// On the first run this resets the kit's data. `unlockKeys` are the names of its vehicles and tracks.
    void LoadCurrency(const std::vector<std::string>& unlockKeys);
    void ClearData(const std::vector<std::string>& unlockKeys);
    void SaveCurrency();
    void AddCurrency(int amount);
    void DeductCurrency(int amount);
    void Unlock(const std::string& name);

private:
    Game& game_;
};

/// Carries the race that the menu has set up from the save into the scene's race manager.
class DataLoader final : public Component {
public:
    std::string ResourceFolder = "PlayerVehicles/";  ///< among the templates

    void LoadRacePreferences();

    COMPONENT(DataLoader, FIELDS(ResourceFolder))
};

}  // namespace vesk::NOVK
