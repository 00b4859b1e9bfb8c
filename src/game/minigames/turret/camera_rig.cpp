/*
 * Moves the turret's view in three independent ways: a slow turn toward the nearest car, a shake
 * driven by trauma, and a recoil. Shake and recoil add only the change since their last step, so
 * they can share a node with other motion.
 */
#include "game/minigames/turret/camera_rig.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

constexpr float firstSearch = 1, searchEvery = 5;  // seconds
constexpr float turnRate = 5;                      // degrees a second
constexpr float shakePace = 25;                    // noise samples a second

}  // namespace

void llokat::StartCor(float delay) { ft = start(retarget(delay)); }

void llokat::StopCor() {
    if (ft) ft->stop();
}

// The delay is part of each round, so with a delay of 1 the searches come after 1, 7 and 13
// seconds.
Sequence llokat::retarget(float delay) {
    for (;;) {
        co_await seconds(delay);
        target = nearestCar();
        co_await seconds(searchEvery);
    }
}

Ref<Node> llokat::nearestCar() const {
    Ref<Node> nearest;
    float best = INFINITY;
    for (const Ref<KVT_CarControllerV3>& car : scene().findAll<KVT_CarControllerV3>())
        if (const float gap = distance(car->node().position(), node().position());
            gap < best && !car->node().doomed()) {
            best = gap;
            nearest = car->node();
        }
    return nearest;
}

void llokat::onUpdate() {
    if (!target && needFind) {
        needFind = false;
        StartCor(firstSearch);
    }
    if (!target) return;
    // The aim is one unit ahead of the car, along its forward axis.
    const Quat wanted = lookRotation(target->position() + target->forward() - node().position());
    const float angle = angleBetween(node().rotation(), wanted);
    // Dividing by the angle keeps the speed constant: 20 degrees off, with a step of 0.02 s, the
    // share is 0.005, a turn of 0.1 degrees. An angle of zero must not reach the division.
    node().setRotation(angle <= 0 ? wanted : slerp(node().rotation(), wanted, turnRate * dt() / angle));
}

void StressReceiver::InduceStress(float amount) { _trauma = clamp01(_trauma + amount); }

void StressReceiver::onUpdate() {
    const float shake = std::pow(_trauma, TraumaExponent);
    if (shake > 0) {
        const float time = static_cast<float>(clock().time) * shakePace;
        // Each axis reads its own row of noise, so the six offsets differ; a sample from 0 to 1
        // becomes -1 to 1.
        const auto noise = [&](int k) { return 2 * perlinNoise(static_cast<float>(k), time) - 1; };
        offset(MaximumTranslationShake * Vec3(noise(0), noise(1), noise(2)) * shake,
               MaximumAngularShake * Vec3(noise(3), noise(4), noise(5)) * shake);
        _trauma = clamp01(_trauma - dt());
    } else if (_lastPosition != Vec3() || _lastRotation != Vec3()) {
        // Once the trauma is spent, the last offset is taken back.
        offset({}, {});
    }
}

void StressReceiver::offset(Vec3 position, Vec3 angles) {
    node().setLocalPosition(node().localPosition() + position - _lastPosition);
    node().setLocalEulerAngles(node().localEulerAngles() + angles - _lastRotation);
    _lastPosition = position;
    _lastRotation = angles;
}

void shakeCamerasNear(Scene& scene, Vec3 place, float range, float strongest) {
    for (const Ref<StressReceiver>& camera : scene.findAll<StressReceiver>()) {
        const float share = distance(camera->node().position(), place) / range;
        // At half the range the jolt is 1 - 0.25 = 0.75 of the strongest. The range must be above
        // zero.
        if (share < 1) camera->InduceStress((1 - share * share) * strongest);
    }
}

void recoil(Component& owner, Node& node, float distance, float seconds) {
    // Holds the distance already applied; the yoyo brings it back to zero, so the recoil leaves no
    // lasting shift.
    auto given = std::make_shared<float>(0);
    const Ref<Node> moved = node;
    tween(owner, {.seconds = seconds, .ease = Ease::OutQuad, .loops = 2, .loop = Loop::Yoyo},
          [moved, given, distance](float share) {
              if (!moved) return;
              const float now = share * distance;
              moved->setLocalPosition(moved->localPosition() -
                                      moved->localRotation() * axis::forward * (now - *given));
              *given = now;
          });
}

}  // namespace vesk
