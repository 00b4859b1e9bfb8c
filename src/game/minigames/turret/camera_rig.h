#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Turns the turret's camera slowly toward the nearest car, and looks for another now and then.
class llokat final : public Component {
public:
    Ref<Node> target;
    bool needFind = false;  ///< a search is due
    Ref<RunningSequence> ft;

    void StartCor(float delay);  ///< one more search, that repeats every few seconds
    void StopCor();

    COMPONENT(llokat, FIELDS(target, needFind), OPERATIONS(StartCor, StopCor))

private:
    void onEnable() override { needFind = true; }
    void onUpdate() override;
    Sequence retarget(float delay);
    Ref<Node> nearestCar() const;
};

/// Shakes the camera by the trauma it has taken, which wears off in a second.
class StressReceiver final : public Component {
public:
    float _trauma = 0;  ///< 0 to 1
    float TraumaExponent = 1;
    Vec3 MaximumAngularShake{5};          ///< degrees
    Vec3 MaximumTranslationShake{0.75f};  ///< m
    Vec3 _lastPosition, _lastRotation;    ///< the offsets given in the last frame

    void InduceStress(float amount);

    COMPONENT(StressReceiver, FIELDS(_trauma, TraumaExponent, MaximumAngularShake, MaximumTranslationShake),
              OPERATIONS(InduceStress))

private:
    void onUpdate() override;
    void offset(Vec3 position, Vec3 angles);
};

/// Gives every camera shake within `range` metres of a place a jolt that fades with the square of the
/// distance.
void shakeCamerasNear(Scene& scene, Vec3 place, float range, float strongest);

/// Moves a node back along its own forward axis and forth again, as a gun recoils. It goes with whatever else
/// moves the node meanwhile.
void recoil(Component& owner, Node& node, float distance, float seconds);

}  // namespace vesk
