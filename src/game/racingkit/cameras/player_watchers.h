#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

/// A camera rig that takes the player for its target, once there is one.
class PlayerWatcher : public Component {
public:
    Ref<Node> target;

    COMPONENT(PlayerWatcher, FIELDS(target))

protected:
    virtual void onTargetFound() {}
    virtual void watch() = 0;

private:
    void onLateUpdate() final;
};

/// The replay's camera: it films from the nearest place by the track.
class CinematicCamera final : public PlayerWatcher {
public:
    Ref<Node> CameraPositionsParent;

    DERIVED_COMPONENT(CinematicCamera, PlayerWatcher, FIELDS(CameraPositionsParent))

private:
    void onStart() override;
    void watch() override;

    std::vector<Ref<Node>> cameraPositions_;
};

/// Keeps the minimap's camera above the player.
class MinimapFollowTarget final : public PlayerWatcher {
public:
    float height = 100;
    bool followPosition = false, followRotation = false;

    DERIVED_COMPONENT(MinimapFollowTarget, PlayerWatcher, FIELDS(height, followPosition, followRotation))

private:
    void watch() override;
};

/// Slowly circles the player.
class OrbitAroundCamera final : public PlayerWatcher {
public:
    float distance = 7, height = 1;
    float rotateSpeed = 5;  ///< degrees a second
    float x = 0;            ///< the heading that it looks along

    DERIVED_COMPONENT(OrbitAroundCamera, PlayerWatcher, FIELDS(distance, height, rotateSpeed, x))

private:
    void watch() override;
};

}  // namespace vesk::NOVK
