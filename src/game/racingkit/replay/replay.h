#pragma once

#include "game/racingkit/replay/vehicle_state.h"

namespace vesk::NOVK {

class Statistics;

/// Records every racer in every physics step, and plays the race back, round and round.
class ReplayManager final : public Component {
public:
    enum class ReplayState { Recording, Playing, NONE };
    struct Racer {
        AnyVehicle vehicle;
        std::vector<VehicleState> vehicleState;
    };

    ReplayState replayState = ReplayState::NONE;
    std::vector<Racer> racers;
    int CurrentFrame = 0, TotalFrames = 0;
    float ReplayPercent = 0;  ///< 0 to 1
    int PlaybackSpeed = 1;    ///< frames a step; below 0 it rewinds

    void GetRacersAndStartRecording(const std::vector<Ref<Statistics>>& allRacers);
    void StopRecording();
    void play();  ///< behind whatever screen is up
    void ViewReplay();
    void PauseReplay();
    void AdjustPlaybackSpeed(int speed);  ///< the speed that it already has means normal speed
    void RestartReplay();
    void ExitReplay();

    COMPONENT(ReplayManager, FIELDS(replayState, CurrentFrame, TotalFrames, ReplayPercent, PlaybackSpeed),
              OPERATIONS(ViewReplay, PauseReplay, AdjustPlaybackSpeed, RestartReplay, ExitReplay))

private:
    void onPhysicsStep() override;
    void playStep();
    void clearSkidmarks() const;
};

}  // namespace vesk::NOVK
