/*
 * Looks up the moving parts of the lights by name at the start, then turns them a little further
 * in each update.
 */
#include "game/decor/stage_lights.h"

namespace vesk {

void DiscoBalls::onStart() {
    body = node().find("Body");
    left = body->find("Left_Ball");
    right = body->find("Right_Ball");
}

void DiscoBalls::onUpdate() {
    ObjectRotation(*body, spinSpeed, false, true, false);
    ObjectRotation(*left, ballSpeed, true, false, false);
    ObjectRotation(*right, -ballSpeed, true, false, false);
}

void ProjectorSimpleRotation::onStart() {
    bracket = node().find("Bracket");
    body = bracket->find("Body");
}

void ProjectorSimpleRotation::onUpdate() {
    ObjectRotation(*bracket, spinSpeed, false, true, false);
    // Set from the clock, not added up, so the swing can't drift: it stays between
    // -bodyRotationAngle and +bodyRotationAngle.
    body->setLocalEulerAngles({bodyRotationAngle * std::sin(clock().time * bodyRotationSpeed), 0, 0});
}

}  // namespace vesk
