#pragma once

#include "engine/scene/scene.h"

namespace vesk {

class GameController;

/// Carries an obstacle or a roadside prop down the road, towards the camera.
class Mover final : public Component {
public:
    float speed = 0;       ///< the road's, taken at the start
    float koefSpeed = 15;  ///< how much faster than the road it comes
    bool isObstacle() const {
        return koefSpeed > 15;
    }  ///< a car coming the other way, which a hit sweeps off

    COMPONENT(Mover, FIELDS(speed, koefSpeed))

private:
    void onStart() override;
    void onLateUpdate() override;
};

/// Puts a stretch of verge back at the far end of the road once it has passed behind the camera.
class RoadsideLoop final : public Component {
public:
    float behind = -50;  ///< m along the road
    float length = 132;  ///< m: all the stretches end to end

    COMPONENT(RoadsideLoop, FIELDS(behind, length))

private:
    void onLateUpdate() override;
};

/// On the player's car: the first obstacle touched wrecks it and ends the run.
class PlayerController final : public Component {
public:
    Asset<Template> hitCarTemplate;  ///< the burst at the contact
    Asset<Template> voronka;         ///< the crater left on the road

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    COMPONENT(PlayerController, FIELDS(hitCarTemplate, voronka))

private:
    void crash(Node& obstacle, Vec3 point, Vec3 normal);
};

/// Behind the camera: whatever reaches it has left the road.
class Boundry final : public Component {
public:
    void onTriggerEnter(Collider& other) override;

    COMPONENT(Boundry)
};

/// The road's camera: it turns towards the lane and rides a slow swell.
class LookAt final : public Component {
public:
    bool sledit = true;  ///< turn towards the target
    Ref<Node> target;
    bool animate = true;  ///< follow the target sideways, and bob
    float position = 0;

    COMPONENT(LookAt, FIELDS(sledit, target, animate, position))

private:
    void onUpdate() override;
};

/// Sways the camera after a crash, on a slow noise.
class StressReceiverMG1 final : public Component {
public:
    Vec3 MaximumTranslationShake{0.75f};  ///< metres
    Vec3 MaximumAngularShake{1};          ///< degrees
    float TraumaExponent = 1;
    float _trauma = 0;
    Vec3 _lastPosition{0}, _lastRotation{0};

    void InduceStress(float stress) { _trauma = std::clamp(_trauma + stress, 0.f, 1.f); }

    COMPONENT(StressReceiverMG1,
              FIELDS(MaximumTranslationShake, MaximumAngularShake, TraumaExponent, _trauma, _lastPosition,
                     _lastRotation),
              OPERATIONS(InduceStress))

private:
    void onUpdate() override;
};

/// The first key or touch beside the interface starts the run.
class TapToPlay final : public Component {
public:
    Ref<GameController> GM;
    bool taped = false;

    COMPONENT(TapToPlay, FIELDS(GM, taped))

private:
    void onUpdate() override;
};

/// The road's pause, resume and restart buttons.
class playBtnMG1 final : public Component {
public:
    Ref<Node> pauseCanvas, gameCanvas;
    Ref<GameController> GC;
    Ref<Node> dust;

    void OnPressPlay() { setPaused(false); }
    void OnPressPause() { setPaused(true); }
    void OnPressRestart();

    COMPONENT(playBtnMG1, FIELDS(pauseCanvas, gameCanvas, GC, dust),
              OPERATIONS(OnPressPlay, OnPressPause, OnPressRestart))

private:
    void onEnable() override;
    void setPaused(bool paused);
};

}  // namespace vesk
