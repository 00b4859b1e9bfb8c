/*
 * Spawns a car for each listed vehicle on first use, and from then on switches them on and off
 * instead of spawning again. Next, previous and start all go through SpawnVehicleSwipe, which also
 * sets the scene manager's active vehicle; SelectVehicle registers that car and stores its index.
 * While the component is enabled, the shared settings allow skid marks and particles.
 */
#include "game/career/garage/showroom.h"

#include "engine/scene/game.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/spawn.h"

namespace vesk {

void KVT_CarSelectionExample::onEnable() {
    KVT_Settings& settings = game().shared<KVT_Settings>();
    // These two keep the dontUse flags as they stood, for onDisable to put back, so true here
    // means that the effect was switched off.
    tempUseSkidmarks_ = std::exchange(settings.dontUseSkidmarks, false);
    tempUseParticles_ = std::exchange(settings.dontUseAnyParticleEffects, false);
}

void KVT_CarSelectionExample::onDisable() {
    KVT_Settings& settings = game().shared<KVT_Settings>();
    settings.dontUseSkidmarks = tempUseSkidmarks_;
    settings.dontUseAnyParticleEffects = tempUseParticles_;
}

void KVT_CarSelectionExample::createVehicles() {
    for (const std::string& vehicle : game().shared<KVT_Vehicles>().vehicles) {
        auto& car = KVT::SpawnKVT(game(), vehicle, spawnPosition->position(), spawnPosition->rotation(), {});
        car.node().setActive(false);
        for (const auto* racing : {"ProgressTracker", "Statistics"})
            if (const auto component = car.node().componentNamed(racing)) component->setEnabled(false);
        car.node().setParent(podium);
        spawnedVehicles_.emplace_back(car);
    }
}

void KVT_CarSelectionExample::SpawnVehicleSwipe(int index) {
    if (spawnedVehicles_.empty()) createVehicles();
    const int count = static_cast<int>(spawnedVehicles_.size());
    // The second remainder wraps negative numbers too: with nine cars, -1 becomes 8 and 9 becomes
    // 0.
    selectedIndex = (index % count + count) % count;
    for (int i = 0; i < count; ++i) spawnedVehicles_[i]->node().setActive(i == selectedIndex);
    KVT_SceneManager::Instance(game()).activePlayerVehicle = spawnedVehicles_[selectedIndex];
}

void KVT_CarSelectionExample::SelectVehicle() {
    KVT_SceneManager::Instance(game()).RegisterPlayer(*spawnedVehicles_.at(selectedIndex), {}, true);
    prefs().setInt(pref::selectedVehicle, selectedIndex);
}

}  // namespace vesk
