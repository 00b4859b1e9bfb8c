#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Base of the stage lights, whose moving parts are found by name.
class BaseProjector : public Component {
protected:
    /// Turns a part about those of its own axes that are flagged, at `speed` degrees a second.
    void ObjectRotation(Node& part, float speed, bool x, bool y, bool z) const {
        part.rotate(Vec3(x, y, z) * speed * dt());
    }

    Ref<Node> bracket, body;
};

/// A turning mirror ball.
class DiscoBall final : public BaseProjector {
public:
    float rotationSpeed = 9;

    COMPONENT(DiscoBall, FIELDS(rotationSpeed))

private:
    void onStart() override { body = node().find("Ball"); }
    void onUpdate() override { ObjectRotation(*body, rotationSpeed, false, true, false); }
};

/// Two balls that roll opposite ways on a spinning body.
class DiscoBalls final : public BaseProjector {
public:
    float spinSpeed = 50, ballSpeed = 50;

    COMPONENT(DiscoBalls, FIELDS(spinSpeed, ballSpeed))

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Node> left, right;
};

/// A lamp that swings its head while its bracket spins.
class ProjectorSimpleRotation final : public BaseProjector {
public:
    float bodyRotationSpeed = 2;    ///< radians a second
    float bodyRotationAngle = 100;  ///< degrees either way
    float spinSpeed = 3;

    COMPONENT(ProjectorSimpleRotation, FIELDS(bodyRotationSpeed, bodyRotationAngle, spinSpeed))

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace vesk
