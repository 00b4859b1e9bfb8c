#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/action.h"
#include "engine/scene/scene.h"

namespace vesk {

/// Takes the intro's camera away, when the player's own is about to come.
void removeIntroCamera(Scene& scene);

/// A flight over the level, again and again, until a key or a touch calls up the car picker.
class IntroFlight : public Component {
public:
    std::vector<Ref<Node>> PathNode;
    bool locked = false;       ///< keys do not end it
    Ref<Node> prompt, banner;  ///< they ask for the key and name the level

    virtual void land() {}  ///< just before its camera is removed

    COMPONENT(IntroFlight, FIELDS(PathNode, locked, prompt, banner))

protected:
    bool awaitPress();  ///< true in the frame of one
};

/// Flies along a smooth curve, with music and the level's name.
class camFly final : public IntroFlight {
public:
    bool zRotate = false;  ///< keeps the horizon level
    float speedC = 20;     ///< m/s
    float visota = 4;      ///< m above the inner nodes
    Ref<Node> cameraT;
    Ease ease = Ease::Linear;
    int numberOnlyInt = 0;     ///< the level's number, once a key has been pressed
    bool startRotate = false;  ///< the camera nods

    void MyCallback(int waypointIndex);
    void land() override;

    DERIVED_COMPONENT(camFly, IntroFlight,
                      FIELDS(zRotate, speedC, visota, cameraT, ease, numberOnlyInt, startRotate))

private:
    void onStart() override;
    void onUpdate() override;
    void takeOff();
};

/// Lets a flying camera sway in a small circle.
class fly2 final : public Component {
public:
    float RotateSpeed = 4;  ///< rad/s
    float Radius = 0.4f;

    COMPONENT(fly2, FIELDS(RotateSpeed, Radius))

private:
    void onStart() override { centre_ = node().localPosition(); }
    void onUpdate() override;
    void onDisable() override { node().setLocalPosition({}); }

    Vec3 centre_;
    float angle_ = 0;
};

/// Flies straight from node to node, hugging the ground.
class PathFollower final : public IntroFlight {
public:
    Ref<Node> Player;  ///< what flies
    Ref<Node> PlayerStartPosition;
    float MoveSpeed = 6;  ///< m/s
    float visota = 3;     ///< m above the ground
    float damping = 6;    ///< how briskly it turns
    float visota2 = 6;    ///< not read
    int CurrentNode = 0;

    DERIVED_COMPONENT(PathFollower, IntroFlight,
                      FIELDS(Player, PlayerStartPosition, MoveSpeed, visota, damping, visota2, CurrentNode))

private:
    void onStart() override;
    void onUpdate() override;
    void beginLap();
    void headFor(int index);
    void turnTowards(Vec3 target);

    Vec3 legStart_;
    float legLength_ = 1, flown_ = 0;  // m
    float lift_ = 0;                   // above the nodes, to keep its height over the ground
};

/// Rolls the credits.
class end final : public Component {
public:
    COMPONENT(end)

private:
    void onStart() override;
};

}  // namespace vesk
