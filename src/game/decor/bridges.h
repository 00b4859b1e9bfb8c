#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace vesk {

/// Base of the things that roll to and fro at an even pace.
class Swing : public Component {
public:
    float rotFl = 0;  ///< degrees from one end of the swing to the other
    float speed = 0;  ///< degrees a second

    COMPONENT(Swing, FIELDS(rotFl, speed))

protected:
    float swung(float pace, float span) const {
        return pingPong(static_cast<float>(clock().time) * speed * pace, span);
    }
};

/// A hanging deck. It takes a car along by its tyres, and rolls the camera while the player is on it.
class bridge1 final : public Swing {
public:
    bool rotateCamera = true;

    DERIVED_COMPONENT(bridge1, Swing, FIELDS(rotateCamera))

private:
    void onPhysicsStep() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override { releaseCamera(); }
    void releaseCamera();

    Ref<Node> camMain;
};

/// A loose piece of a bridge. It swings about a roll of `rotFl`.
class bridge1A final : public Swing {
public:
    DERIVED_COMPONENT(bridge1A, Swing)

private:
    void onPhysicsStep() override;
};

/// Lets a bridge fall to pieces under a heavy car.
class CubeCheckMass final : public Component {
public:
    std::vector<Ref<Node>> part;
    Ref<Node> bridge;  ///< carries the `bridge1` and its trigger

    COMPONENT(CubeCheckMass, FIELDS(part, bridge))

private:
    void onTriggerEnter(Collider& other) override;
    void collapse();
};

}  // namespace vesk
