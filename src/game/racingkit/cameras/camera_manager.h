#pragma once

#include "engine/render/camera.h"

namespace vesk::NOVK {

/// Keeps one of a race's cameras switched on, with the ears on it, and the minimap's while the race is on.
class CameraManager final : public Component {
public:
    Ref<Camera> startingGridCamera, playerCamera, cinematicCamera, minimapCamera;

    void ActivateStartingGridCamera() { activate(startingGridCamera); }
    void ActivatePlayerCamera() { activate(playerCamera); }
    void ActivateCinematicCamera() { activate(cinematicCamera); }
    void SwicthBetweenReplayCameras();

    COMPONENT(CameraManager, FIELDS(startingGridCamera, playerCamera, cinematicCamera, minimapCamera),
              OPERATIONS(SwicthBetweenReplayCameras))

private:
    void onCreate() override;
    void onUpdate() override;
    void activate(const Ref<Camera>& chosen);

    Ref<Node> audioListener_;
};

/// Marks a node as a switch between cameras.
class CameraSwitcher final : public Component {
public:
    COMPONENT(CameraSwitcher)
};

}  // namespace vesk::NOVK
