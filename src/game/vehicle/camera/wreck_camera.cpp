/*
 * Orbits the tagged player node at a steady 40 degrees a second, while the sightline check keeps
 * the view clear, and switches itself off once that node is gone.
 */
#include "game/vehicle/camera/wreck_camera.h"

#include "engine/scene/scene.h"

namespace vesk {

void KVT_CameraWaterEnter::onStart() {
    player = scene().findTagged("Player");
    if (!player) return;
    yaw_ = player->eulerAngles().y;
    // Starting at half height makes the view rise: with 5 m it begins 2.5 m above the player and
    // eases up.
    level_ = player->position().y + height / 2;
}

void KVT_CameraWaterEnter::onLateUpdate() {
    constexpr float circlingRate = 40;  // degrees a second
    if (!player) return setEnabled(false);
    yaw_ += circlingRate * dt();
    level_ = lerp(level_, player->position().y + height, heightDamping * dt());
    const Vec3 wanted = flat(player->position()) + onCircle(yaw_, distance, level_);
    node().setPosition(sightline_.clear(*player, wanted, occlusionLayerMask));
    node().lookAt(Sightline::focusOf(*player));
}

}  // namespace vesk
