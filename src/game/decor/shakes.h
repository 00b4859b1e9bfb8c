#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Base of the shakes that circle a resting point.
class CirclingShake : public Component {
public:
    float RotateSpeed;  ///< radians a second
    float Radius;

    COMPONENT(CirclingShake, FIELDS(RotateSpeed, Radius))

protected:
    CirclingShake(float speed, float radius) : RotateSpeed(speed), Radius(radius) {}
    Vec2 nextOffset();

    Vec3 _centre;

private:
    float _angle = 0;
};

/// Sways its first child, a camera, round and to and fro. Removed, it leaves the child where it is.
class ShakeCam final : public CirclingShake {
public:
    ShakeCam() : CirclingShake(2, 0.2f) {}

    DERIVED_COMPONENT(ShakeCam, CirclingShake)

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Node> target;
};

/// Wanders round a circle in the plane z = 0, with a new speed every second.
class DoShakeTween final : public CirclingShake {
public:
    DoShakeTween() : CirclingShake(1, 3.1f) {}

    DERIVED_COMPONENT(DoShakeTween, CirclingShake)

private:
    void onStart() override;
    void onUpdate() override;
    Sequence changeSpeed();
};

/// Enables the `DoShakeTween` beside it after a second.
class enableScr1sec final : public Component {
public:
    COMPONENT(enableScr1sec)

private:
    void onStart() override;
};

/// Jitters a node for a while, and then holds it where it was.
class CameraShake final : public Component {
public:
    Ref<Node> camTransform;    ///< by default its own
    float shakeDuration = 1;   ///< seconds left
    float shakeAmount = 0.1f;  ///< m
    float decreaseFactor = 0;  ///< how fast the time runs out; at 0, never

    COMPONENT(CameraShake, FIELDS(camTransform, shakeDuration, shakeAmount, decreaseFactor))

private:
    void onEnable() override;
    void onUpdate() override;

    Vec3 originalPos;
};

}  // namespace vesk
