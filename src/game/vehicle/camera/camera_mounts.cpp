/*
 * Holds the helper that restarts a mount's interpolation, and the roadside camera. `track` runs
 * the latter from frame to frame and calls `ChangePosition` itself once the car is out of range.
 */
#include "game/vehicle/camera/camera_mounts.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/vehicle/camera/sightline.h"

namespace vesk {

Sequence CameraMount::FixShake() {
    const Ref<RigidBody> body = node().get<RigidBody>();
    // Off comes first and on one physics step later, so interpolation really restarts.
    for (const bool on : {false, true}) {
        co_await nextPhysicsStep();
        if (body) body->interpolate = on;
    }
}

float KVT_FixedCamera::track(const KVT_CarControllerV3& car) {
    const Vec3 ahead = car.node().forward();
    node().setPosition(node().position() - flat(ahead) * (car.speed / 50 * dt()));
    if (distance(node().position(), car.node().position()) > maxDistance) ChangePosition(car);

    // The lead shrinks as the car comes near, or it would leave the picture in passing.
    const float gap = distance(node().position(), car.node().position());
    node().lookAt(Sightline::focusOf(car.node()) + ahead * std::min(car.speed * 0.05f, gap * 0.15f));
    // With the default fields, a gap of 25 m gives a share of 0.75 and so 30 degrees. Within 5 m
    // the scale starts from 70 instead of `maximumFOV`.
    return lerp(gap > maxDistance / 10 ? maximumFOV : 70, minimumFOV, 1.5f * gap / maxDistance);
}

void KVT_FixedCamera::ChangePosition(const KVT_CarControllerV3& car) {
    constexpr float standOff = 5;  // m in front of whatever is in the way
    const float angle = random().range(-15.f, 15.f);
    const Vec3 from = Sightline::focusOf(car.node());
    const Vec3 way = angleAxis(angle, car.node().up()) * car.node().forward();
    const auto hit = game().shared<Physics>().raycast(from, way, maxDistance, {.ignore = &car.node()});
    // An obstacle at 20 m gives a reach of 15 m, and one at 6 m gives 3 m, so the rig stops short
    // of it. With a free way it takes 45 of 50 m, which leaves it within range.
    const float reach = hit ? std::max(hit->distance - standOff, hit->distance / 2) : 0.9f * maxDistance;
    node().setPosition(from + way * reach + axis::up * std::clamp(angle, 0.5f, 5.f));
}

}  // namespace vesk
