#pragma once

#include "game/vehicle/controller/car.h"

namespace vesk {

/// Stands all nine cars on the garage's podium, and shows one at a time.
class KVT_CarSelectionExample final : public Component {
public:
    Ref<Node> spawnPosition, podium;
    int selectedIndex = 0;  ///< the car's number less one

    void SpawnVehicleSwipe(int index);  ///< the shown car becomes the player's
    void NextVehicle() { SpawnVehicleSwipe(selectedIndex + 1); }
    void PreviousVehicle() { SpawnVehicleSwipe(selectedIndex - 1); }
    void SelectVehicle();

    COMPONENT(KVT_CarSelectionExample, FIELDS(spawnPosition, podium, selectedIndex),
              OPERATIONS(SpawnVehicleSwipe, NextVehicle, PreviousVehicle, SelectVehicle))

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { SpawnVehicleSwipe(selectedIndex); }
    void createVehicles();

    std::vector<Ref<KVT_CarControllerV3>> spawnedVehicles_;
    bool tempUseSkidmarks_ = false, tempUseParticles_ = false;
};

}  // namespace vesk
