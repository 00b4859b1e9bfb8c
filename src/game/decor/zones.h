#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vesk {

/// A wind zone: pushes the body that entered last along a marker's forward axis.
class force44 final : public Component {
public:
    float windStrength = 4;  ///< m/s², whatever the body's mass
    Ref<Node> windTransformPosition;

    COMPONENT(force44, FIELDS(windStrength, windTransformPosition))

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider&) override { RB = {}; }
    void onPhysicsStep() override;

    Ref<RigidBody> RB;
};

/// Shakes the camera while the player is inside.
class addFly final : public Component {
public:
    COMPONENT(addFly)

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace vesk
