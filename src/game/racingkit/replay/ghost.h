#pragma once

#include "game/racingkit/replay/vehicle_state.h"

namespace vesk::NOVK {

/// On the player's vehicle it records each lap of a time trial; on a copy of it, it drives the best one,
/// once.
class GhostVehicle final : public Component {
public:
    std::vector<VehicleState> vehicleState;       ///< the lap being recorded or driven
    std::vector<VehicleState> vehicleStateCache;  ///< the best lap so far
    bool record = false, play = false;
    int CurrentFrame = 0;

    void CacheValues() { vehicleStateCache = vehicleState; }
    void UseCachedValues();
    void ClearValues() { vehicleState.clear(); }
    void StartGhost();

    COMPONENT(GhostVehicle, FIELDS(record, play, CurrentFrame))

private:
    void onCreate() override { vehicle_ = AnyVehicle(node()); }
    void onPhysicsStep() override;

    AnyVehicle vehicle_;
};

}  // namespace vesk::NOVK
