/*
 * Moves nodes by offsets about a resting position, read when the component starts or is enabled,
 * so that each frame's offset replaces the last one instead of adding to it. The two circling
 * shakes get theirs from a common angle step, and a small helper switches one of them on after a
 * delay.
 */
#include "game/decor/shakes.h"

#include "engine/core/random.h"

namespace vesk {

// Advances the angle at each call, so it should run once a frame. As the angle is kept, a new
// RotateSpeed changes the pace without a jump.
Vec2 CirclingShake::nextOffset() {
    _angle += RotateSpeed * dt();
    return Radius * Vec2(std::sin(_angle), std::cos(_angle));
}

void ShakeCam::onStart() {
    if (node().children().empty()) return;
    target = node().children().front();
    _centre = target->localPosition();
}

void ShakeCam::onUpdate() {
    if (target) target->setLocalPosition(_centre + Vec3(nextOffset(), Radius * std::sin(2 * clock().time)));
}

void DoShakeTween::onStart() {
    _centre = node().position();
    start(changeSpeed());
}

void DoShakeTween::onUpdate() { node().setPosition({Vec2(_centre) + nextOffset(), 0}); }

Sequence DoShakeTween::changeSpeed() {
    for (;;) {
        const float wait = enabled() ? 1 : 0;
        if (enabled()) RotateSpeed = random().range(-2.f, 2.f);
        co_await seconds(wait);
    }
}

void enableScr1sec::onStart() {
    after(1, [this] { node().get<DoShakeTween>()->setEnabled(true); });
}

void CameraShake::onEnable() {
    if (!camTransform) camTransform = node();
    originalPos = camTransform->localPosition();
}

void CameraShake::onUpdate() {
    const Vec3 jitter = shakeDuration > 0 ? random().insideUnitSphere() * shakeAmount : Vec3();
    if (camTransform) camTransform->setLocalPosition(originalPos + jitter);
    shakeDuration = std::max(shakeDuration - dt() * decreaseFactor, 0.f);
}

}  // namespace vesk
