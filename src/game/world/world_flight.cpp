/*
 * Turns the node first, then advances it along the new heading, climbs, and at last pitches it by
 * the height it has reached.
 */
#include "game/world/world_flight.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk::Ombra {

void WorldFlight::onUpdate() {
    const Input& input = game().shared<Input>();
    const float dt = game().clock.dt;
    const bool hurried = input.held(Key::LeftShift) || input.held(Key::RightShift);
    const float yaw = node().eulerAngles().y + input.axis("Horizontal") * turnRate * dt;
    // A yaw of 0 flies along +z, one of 90 along +x.
    const Vec3 ahead(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
    Vec3 position = node().position() + ahead * speed * (hurried ? hurry : 1) * dt;
    position.y = std::max(lowest, position.y + input.axis("Vertical") * climbRate * dt);
    node().setPosition(position);
    // With the default lookAhead the pitch is 45 degrees at 1500 m and about 1 at 30 m.
    node().setEulerAngles({glm::degrees(std::atan2(position.y, lookAhead)), yaw, 0});
}

}  // namespace vesk::Ombra
