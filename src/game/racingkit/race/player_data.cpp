/*
 * Keeps the kit's money and unlocks in the saved preferences, and copies the saved race choices
 * into the scene's race. The currency field mirrors one saved key, and the methods that change it
 * write it back at once. The loader overwrites just those race settings for which the save holds a
 * usable value, so the scene's own settings stand for the rest.
 */
#include "game/racingkit/race/player_data.h"

#include <climits>

#include "engine/scene/game.h"
#include "game/racingkit/race/race_rules.h"

namespace vesk::NOVK {

void PlayerData::LoadCurrency(const std::vector<std::string>& unlockKeys) {
    // The currency key doubles as the sign of an earlier run. ClearData writes it again at the
    // end, so the next load does not reset.
    if (!game_.prefs.has(kitPref::currency)) ClearData(unlockKeys);
    currency = game_.prefs.getInt(kitPref::currency);
}

void PlayerData::ClearData(const std::vector<std::string>& unlockKeys) {
    using namespace kitPref;
    std::vector<std::string> keys{selectedVehicle, laps,           opponents,       graphicLevel,
                                  masterVolume,    playerVehicle,  playerName,      difficulty,
                                  raceType,        mobileControls, autoAcceleration};
    keys.insert(keys.end(), unlockKeys.begin(), unlockKeys.end());
    // Per-track times and per-vehicle paint and rims have open-ended key names, so they are found
    // by prefix. They are collected first and removed after the loop, so the store does not change
    // while it is being walked.
    for (const auto& [key, value] : game_.prefs.all())
        for (const char* family : {"BestTime", "BodyColor", "CurrentBodyColor", "VehicleRim", "CurrentRim"})
            if (key.starts_with(family)) keys.push_back(key);
    for (const std::string& key : keys) game_.prefs.remove(key);
    currency = startingCurrency;
    SaveCurrency();
    game_.log.info("Player data has been reset.");
}

void PlayerData::SaveCurrency() { game_.prefs.setInt(kitPref::currency, currency); }

void PlayerData::AddCurrency(int amount) {
    // A race that is opened before the menu ever was must not cost the player the starting money.
    const long long held = game_.prefs.getInt(kitPref::currency, startingCurrency);
    // The sum is made in 64 bits and capped: 2147483600 held plus 100 gives 2147483647 instead of
    // overflowing.
    currency = static_cast<int>(std::min<long long>(held + amount, INT_MAX));
    SaveCurrency();
}

void PlayerData::DeductCurrency(int amount) {
    if (currency > 0) currency -= amount;
    SaveCurrency();
}

void PlayerData::Unlock(const std::string& name) { game_.prefs.setInt(name, 1); }

void DataLoader::LoadRacePreferences() {
    // Needs a RaceRules in the scene.
    RaceRules& race = *scene().find<RaceRules>();
    if (prefs().has(kitPref::playerVehicle)) {
        const std::string vehicle = prefs().getString(kitPref::playerVehicle),
                          name = ResourceFolder + vehicle;
        // A saved vehicle without a template clears the car set in the scene instead of keeping
        // it.
        race.playerCar = resources().has("templates", name) ? resources().get<Template>(name) : nullptr;
        log().info("Loading Player Vehicle : {}", vehicle);
    }
    if (const std::string name = prefs().getString(kitPref::playerName); !name.empty()) {
        race.playerName = name;
        log().info("Loading Player Name : {}", name);
    }
    if (prefs().has(kitPref::laps)) {
        race.totalLaps = prefs().getInt(kitPref::laps);
        log().info("Loading Laps : {}", race.totalLaps);
    }
    if (prefs().has(kitPref::opponents)) {
        // The save counts opponents and the race counts the player too, so 3 becomes 4. The cap
        // comes before the addition so that it cannot overflow.
        race.totalRacers = std::min(prefs().getInt(kitPref::opponents), INT_MAX - 1) + 1;
        log().info("Loading Racers : {}", race.totalRacers);
    }

    const std::string levelName = prefs().getString(kitPref::difficulty);
    // The saved text "Medium" has to be mapped by hand because the enumerator is spelled
    // differently. Names that match no level, and Custom, leave the scene's difficulty alone.
    const auto level = levelName == "Medium" ? AiDifficulty::Meduim : enumNamed<AiDifficulty>(levelName);
    if (level && level != AiDifficulty::Custom) {
        race.aiDifficulty = *level;
        log().info("Loading AI Difficulty : {}", enumName(*level));
    }
    if (!prefs().has(kitPref::raceType)) return;
    const std::string typeName = prefs().getString(kitPref::raceType);
    if (typeName.empty()) log().info("Race type was not loaded");
    if (const auto type = enumNamed<RaceType>(typeName)) {
        race._raceType = *type;
        log().info("Loading Race Type : {}", typeName);
    }
}

}  // namespace vesk::NOVK
