/*
 * Switches between a race's cameras and carries the scene's one listener along to the chosen
 * camera. The minimap's camera stands apart and follows the race's state each frame.
 */
#include "game/racingkit/cameras/camera_manager.h"

#include "engine/audio/audio_source.h"
#include "game/racingkit/cameras/player_camera.h"
#include "game/racingkit/race/race_rules.h"

namespace vesk::NOVK {

void CameraManager::onCreate() {
    // Cleared before its own is added, so that one listener remains.
    for (const auto& other : scene().findAll<AudioListener>()) other->destroy();
    audioListener_ = scene().create("AudioListener");
    audioListener_->add<AudioListener>();
}

void CameraManager::onUpdate() {
    if (const auto race = scene().find<RaceRules>(); race && minimapCamera)
        minimapCamera->setEnabled(race->_raceState == RaceState::Racing);
}

void CameraManager::activate(const Ref<Camera>& chosen) {
    // A camera that isn't set leaves the current one on.
    if (!chosen) return;
    for (const Ref<Camera>& camera : {startingGridCamera, playerCamera, cinematicCamera})
        if (camera) camera->setEnabled(camera == chosen);
    audioListener_->setParent(chosen->node());
    audioListener_->setPose(chosen->node().position(), chosen->node().rotation());
}

void CameraManager::SwicthBetweenReplayCameras() {
    // From the cinematic camera it returns to the player's; from there it steps through that
    // camera's views.
    if (cinematicCamera && cinematicCamera->enabled()) return ActivatePlayerCamera();
    if (!playerCamera || !playerCamera->enabled()) return;
    if (const auto views = playerCamera->node().get<PlayerCamera>()) views->SwitchCameras();
}

}  // namespace vesk::NOVK
