#pragma once

#include "engine/audio/audio_source.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// The foam around a car in water, which fades in and out.
class WaterShadowAnim final : public Component {
public:
    void StartAlfaPlus();
    void StartAlfaMinus() { wanted_ = 0; }
    void StartAlfaMinusEnd();  ///< down to a trace, over a car that has sunk

    COMPONENT(WaterShadowAnim, OPERATIONS(StartAlfaPlus, StartAlfaMinus, StartAlfaMinusEnd))

private:
    void onCreate() override;
    void onUpdate() override;

    Vec3 localPos_;
    float alpha_ = 0, wanted_ = 0;
};

/// A trigger over a body of water. The player's car wades in it: with a sound, a wake and more drag.
class WaterVolni final : public Component {
public:
    bool ugol = false;  ///< the wake keeps the car's own height and tilt
    float drag = 0.5f;
    Asset<AudioClip> sound;

    void MinusA();
    void MinusAend();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    COMPONENT(WaterVolni, FIELDS(ugol, drag, sound), OPERATIONS(MinusA, MinusAend))

private:
    void onStart() override;
    void onLateUpdate() override;
    void showWake(Node& car);
    void holdCameraBehind();

    Ref<AudioSource> audio_;
    Ref<RigidBody> car_;
    Ref<Node> shadowCar_, camBut_;  // the wake, and the camera button
    int collidersInside_ = 0;
    float tempDrag_ = 0;
    bool isFps_ = false;
};

}  // namespace vesk
