#pragma once

#include "game/vehicle/camera/sightline.h"

namespace vesk {

/// Circles the player's car once it has drowned or blown up.
class KVT_CameraWaterEnter final : public Component {
public:
    Ref<Node> player;
    LayerMask occlusionLayerMask;
    float distance = 7, height = 5;  ///< m
    float heightDamping = 2;

    COMPONENT(KVT_CameraWaterEnter, FIELDS(player, occlusionLayerMask, distance, height, heightDamping))

private:
    void onStart() override;
    void onLateUpdate() override;

    Sightline sightline_;
    float yaw_ = 0, level_ = 0;
};

}  // namespace vesk
