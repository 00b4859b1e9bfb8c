#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Circles its target about the world's z axis, once in six seconds.
class RotateAround final : public Component {
public:
    Ref<Node> target;

    COMPONENT(RotateAround, FIELDS(target))

private:
    void onUpdate() override;
};

/// Circles its target about the upright.
class RotateAroundMenu : public Component {
public:
    Ref<Node> target;
    float speed = 1;  ///< degrees a second

    COMPONENT(RotateAroundMenu, FIELDS(target, speed))

private:
    void onUpdate() override;
};

/// The same, and quicker, for the start and the finish.
class RotateAroundStart_Finish final : public RotateAroundMenu {
public:
    RotateAroundStart_Finish() { speed = 10; }

    DERIVED_COMPONENT(RotateAroundStart_Finish, RotateAroundMenu)
};

/// Rocks by two degrees either way about its x axis.
class pingpongRotate final : public Component {
public:
    COMPONENT(pingpongRotate)

private:
    void onUpdate() override;
};

/// Flips like a card by its x scale. All of them advance one shared progress.
class ScaleAnim final : public Component {
public:
    float minimum = -1, maximum = 1;

    COMPONENT(ScaleAnim, FIELDS(minimum, maximum))

private:
    struct Progress {
        float t = 0;
    };
    void onUpdate() override;
};

/// Stands turned about, give or take ten degrees.
class RandomRotate final : public Component {
public:
    COMPONENT(RandomRotate)

private:
    void onCreate() override;
};

/// Turns smoothly to face a target, and stays upright.
class Sm60 final : public Component {
public:
    Ref<Node> targetChase;

    /// For a target that the scene makes later, such as the player's car.
    void ChaseTagged(const std::string& tag);

    COMPONENT(Sm60, FIELDS(targetChase), OPERATIONS(ChaseTagged))

private:
    void onUpdate() override;
};

/// Heads straight for its target at an even speed.
class SmoothFollowCamera final : public Component {
public:
    Ref<Node> target;
    float speed = 0;  ///< m/s

    COMPONENT(SmoothFollowCamera, FIELDS(target, speed))

private:
    void onLateUpdate() override;
};

}  // namespace vesk
