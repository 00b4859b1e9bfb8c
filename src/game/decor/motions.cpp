/*
 * Moves and turns nodes a little each frame, with steps scaled by the frame time or angles taken
 * from the clock. Those that follow a target do nothing while they have none.
 */
#include "game/decor/motions.h"

#include "engine/scene/game.h"

namespace vesk {
namespace {

void setLocalAngle(Node& node, int about, float angle) {
    Vec3 angles = node.localEulerAngles();
    // `about` is 0, 1 or 2 for x, y or z; the other two angles are kept.
    angles[about] = angle;
    node.setLocalEulerAngles(angles);
}

}  // namespace

void RotateAround::onUpdate() {
    if (target) node().rotateAround(target->position(), axis::forward, 60 * dt());
}

void RotateAroundMenu::onUpdate() {
    if (target) node().rotateAround(target->position(), axis::up, speed * dt());
}

void pingpongRotate::onUpdate() {
    // The angle climbs from -2 to 2 in two seconds and is back after four.
    setLocalAngle(node(), 0, pingPong(2 * static_cast<float>(clock().time), 4) - 2);
}

void ScaleAnim::onUpdate() {
    float& t = game().shared<Progress>().t;
    node().setLocalScale({lerp(minimum, maximum, t), node().localScale().y, 1});
    t += 0.25f * dt();
    if (t <= 1) return;
    // Progress restarts at 0, so swapping the ends makes the next run go back. A lone card takes
    // four seconds each way.
    std::swap(minimum, maximum);
    t = 0;
}

void RandomRotate::onCreate() { setLocalAngle(node(), 1, random().range(170.f, 190.f)); }

void Sm60::ChaseTagged(const std::string& tag) { targetChase = scene().findTagged(tag); }

void Sm60::onUpdate() {
    const Vec3 targetPoint = targetChase ? flat(targetChase->position() - node().position()) : Vec3();
    // Without a target, or with one straight above or below, there is no direction to face, so the
    // rotation stays. A frame of 0.02 seconds covers 5% of the remaining turn.
    if (targetPoint != Vec3())
        node().setRotation(slerp(node().rotation(), lookRotation(targetPoint), 2.5f * dt()));
}

void SmoothFollowCamera::onLateUpdate() {
    if (target) node().setPosition(moveTowards(node().position(), target->position(), speed * dt()));
}

}  // namespace vesk
