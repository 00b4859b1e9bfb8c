/*
 * Keeps the handlebar's angle within its limit. Rotate and Normalize change only the number, and
 * onUpdate writes it to the node.
 */
#include "game/bikes/physics/steering.h"

namespace vesk::Korvane {

// The name is left out, so records that differ in name alone count as equal.
bool Steering::Parameters::operator==(const Parameters& other) const {
    return torque == other.torque && velocity == other.velocity && damper == other.damper &&
           limit == other.limit && mass == other.mass;
}

void Steering::onEnable() {
    driftFactor = 1;
    // Kept because onUpdate rewrites all three angles; -20 is stored as 340.
    rotationX = repeat(node().localEulerAngles().x, 360);
}

void Steering::onUpdate() { node().setLocalEulerAngles({rotationX, 0, rotation}); }

void Steering::Rotate(float unitSpeed) {
    rotation += dt() * std::clamp(unitSpeed, -1.f, 1.f) * driftFactor * parameters.velocity;
    clampToLimit();
}

void Steering::Normalize() {
    // Back at half the steering speed, and straight within a degree.
    if (rotation > 1)
        rotation -= 0.5f * parameters.velocity * dt();
    else if (rotation < -1)
        rotation += 0.5f * parameters.velocity * dt();
    else
        rotation = 0;
    clampToLimit();
}

void Steering::clampToLimit() { rotation = std::clamp(rotation, -parameters.limit, parameters.limit); }

}  // namespace vesk::Korvane
