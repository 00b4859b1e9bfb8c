/*
 * Records the racers' vehicles frame by frame and plays them back. `StopRecording` fixes the frame
 * count that playback needs, `ViewReplay` starts it and `ExitReplay` moves the race to its
 * complete state. `PlaybackSpeed` is the number of frames moved in each physics step, so 0 holds
 * the picture and a negative value rewinds.
 */
#include "game/racingkit/replay/replay.h"

#include "engine/scene/scene.h"
#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/race/race_rules.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/ui/race_screens.h"
#include "game/racingkit/vehicles/surfaces.h"

namespace vesk::NOVK {
namespace {

constexpr int openingFrames = 3;

}  // namespace

void ReplayManager::GetRacersAndStartRecording(const std::vector<Ref<Statistics>>& allRacers) {
    racers.clear();
    for (const auto& racer : allRacers) racers.push_back({AnyVehicle(racer->node())});
    replayState = ReplayState::Recording;
}

void ReplayManager::StopRecording() {
    replayState = ReplayState::NONE;
    // The first racer's count serves for all, as they are recorded in the same steps.
    TotalFrames = racers.empty() ? 0 : static_cast<int>(racers.front().vehicleState.size());
}

void ReplayManager::play() {
    if (const auto cameras = scene().find<CameraManager>()) cameras->ActivateCinematicCamera();
    if (const auto race = scene().find<RaceRules>())
        for (const Racer& racer : racers) race->DisableRacerInput(racer.vehicle.body->node());
    replayState = ReplayState::Playing;
}

void ReplayManager::ViewReplay() {
    if (TotalFrames < 1) return;
    play();
    scene().find<RaceRules>()->SwitchRaceState(RaceState::Replay);
    if (CurrentFrame < openingFrames) clearSkidmarks();
}

void ReplayManager::onPhysicsStep() {
    if (replayState == ReplayState::Playing) playStep();
    if (replayState == ReplayState::Recording)
        for (Racer& racer : racers) racer.vehicleState.push_back(VehicleState::of(racer.vehicle));
}

void ReplayManager::playStep() {
    // Rewinding past the start stops at frame 0.
    CurrentFrame = std::max(CurrentFrame + PlaybackSpeed, 0);
    // A rewind that reaches the opening frames turns to normal speed: from frame 5 at -4 it lands
    // on 1 and runs forward.
    if (CurrentFrame < openingFrames) AdjustPlaybackSpeed(1);
    // Must come before the states are read: with 100 frames, frame 98 at speed 4 gives 102, beyond
    // the end, and the restart sets it to 0.
    if (CurrentFrame >= TotalFrames - 1) RestartReplay();
    for (const Racer& racer : racers)
        racer.vehicleState[CurrentFrame].applyTo(racer.vehicle, PlaybackSpeed == 1);
    ReplayPercent = static_cast<float>(CurrentFrame) / static_cast<float>(TotalFrames);
    if (const auto screens = scene().find<RaceUI>(); screens && screens->progressBar)
        screens->progressBar->fillAmount = ReplayPercent;
}

void ReplayManager::AdjustPlaybackSpeed(int speed) {
    // Asking for the speed already in use returns to 1, so one button can switch it on and off.
    PlaybackSpeed = speed == PlaybackSpeed ? 1 : speed;
    // Lifts the clock from the 0 that `PauseReplay` sets; a faster clock is left alone.
    clock().timeScale = std::max(clock().timeScale, 1.f);
}

void ReplayManager::PauseReplay() {
    // Any speed but 0 pauses, and resuming gives 1, not the speed from before.
    PlaybackSpeed = PlaybackSpeed == 0 ? 1 : 0;
    clock().timeScale = static_cast<float>(PlaybackSpeed);
}

void ReplayManager::RestartReplay() {
    if (const auto screens = scene().find<RaceUI>()) screens->ScreenFadeOut(0.3f);
    // Marks from the run just shown would otherwise remain in the next one.
    clearSkidmarks();
    CurrentFrame = 0;
}

void ReplayManager::ExitReplay() {
    scene().find<RaceRules>()->SwitchRaceState(RaceState::Complete);
    AdjustPlaybackSpeed(1);
}

void ReplayManager::clearSkidmarks() const {
    if (const auto marks = scene().find<Skidmark>()) marks->ClearSkidmarks();
}

}  // namespace vesk::NOVK
