/*
 * A trigger reports the first car to cross as the deciding one; independently of it, a camera
 * target circles its starting place.
 */
#include "game/minigames/tug/tug_finish.h"

#include "engine/physics/collider.h"
#include "game/common/tags.h"

namespace vesk {

void FinishTyagaMG4::onTriggerEnter(Collider& other) {
    const bool car = isPlayers(other) || belongsTo(other, "Opponent");
    if (!car || finished()) return;
    // Only colliders on this very node are switched off; those of its children stay enabled.
    for (const auto& collider : node().getAllInChildren<Collider>())
        if (&collider->node() == &node()) collider->setEnabled(false);
    finish(Line::Tug, isPlayers(other));
}

void RotateCameraMG4::onUpdate() {
    _angle += RotateSpeed * dt();
    target->setLocalPosition(
        {_centre.x + Radius * std::sin(_angle), _centre.y + Radius * std::cos(_angle), _centre.z});
}

void RotateCameraMG4::onDisable() {
    if (target) target->setLocalPosition(Vec3(0));
}

}  // namespace vesk
