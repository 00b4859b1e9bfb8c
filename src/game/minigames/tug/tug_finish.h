#pragma once

#include "game/minigames/head_to_head.h"

namespace vesk {

/// The mud pit's edge in the tug-of-war mini-game: whichever car is dragged or driven over it first decides.
class FinishTyagaMG4 final : public HeadToHeadFinish {
public:
    DERIVED_COMPONENT(FinishTyagaMG4, HeadToHeadFinish)

private:
    void onTriggerEnter(Collider& other) override;
};

/// Swings the camera's target round in a circle, so that the view of the rope drifts.
class RotateCameraMG4 final : public Component {
public:
    Ref<Node> target;
    float RotateSpeed = 1;  ///< rad/s
    float Radius = 4;       ///< m
    Vec3 _centre{0};
    float _angle = 0;  ///< rad

    COMPONENT(RotateCameraMG4, FIELDS(target, RotateSpeed, Radius, _centre, _angle))

private:
    void onStart() override { _centre = target->localPosition(); }
    void onUpdate() override;
    void onDisable() override;
};

}  // namespace vesk
