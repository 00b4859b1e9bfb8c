#pragma once

#include "game/career/level/level_manager.h"

namespace vesk {

/// The finish of a level against the clock, of a race, and of a haul.
class FinishEnter final : public Component {
public:
    bool finished = false;
    // Nothing reads these; a scene may still set them.
    bool canFin = true;
    Ref<Node> TimeOver, GruzRed;
    std::vector<Ref<Node>> checkCol, ras;  ///< ras: the stars

    void SetLevC();        ///< opens the next level, and keeps the stars and the difficulty
    void Hack(int stars);  ///< finishes at once; with all three stars unless `stars` is 0
    void hack() { Hack(0); }
    void RewardUser();
    void enter(Collider& other);  ///< as when `other` drives through

    COMPONENT(FinishEnter, FIELDS(finished, canFin, TimeOver, GruzRed, checkCol, ras),
              OPERATIONS(SetLevC, Hack, hack, RewardUser))

private:
    void onTriggerEnter(Collider& other) override { enter(other); }
    void onLateUpdate() override;
    Sequence finish(bool won);
};

/// The finish of a chase, which the timer calls when the player has lasted.
class FinishEnterCarChase final : public Component {
public:
    void SetLevC();  ///< opens the next level, and keeps the stars

    COMPONENT(FinishEnterCarChase, OPERATIONS(SetLevC))
};

/// A line that wins the tug of war for whoever is pulled or driven over it.
class FinishTyaga final : public Component {
public:
    Ref<Node> tempCar, tempCar2, RM;  ///< not read

    COMPONENT(FinishTyaga, FIELDS(tempCar, tempCar2, RM))

private:
    void onTriggerEnter(Collider& other) override;
    Sequence finish(bool won);
};

/// A star to drive through.
class checkCollider final : public Component {
public:
    bool checkeded = false;  ///< used up
    int kolvoToCkeck = 1;    ///< how many passes count
    int kolch = 0;           ///< passes so far
    Ref<Node> model;         ///< hidden while it cannot be taken

    COMPONENT(checkCollider, FIELDS(checkeded, kolvoToCkeck, kolch, model))

private:
    void onTriggerEnter(Collider& other) override;
    Sequence collect();
    void arm(bool armed);
};

/// A volume around the road. The level is lost when nothing is left inside it.
class TriggerRoadOff final : public Component {
public:
    int exited = 0;  ///< colliders inside
    bool finished = false;

    COMPONENT(TriggerRoadOff, FIELDS(exited, finished))

private:
    void onTriggerEnter(Collider&) override { ++exited; }
    void onTriggerExit(Collider&) override;
    void onLateUpdate() override;
    Sequence fail();
};

/// Restarts the level when something falls into it.
class RestartLev final : public Component {
public:
    COMPONENT(RestartLev)

private:
    void onTriggerEnter(Collider&) override;
};

/// Half way round a lap, turns the start into the finish.
class ChangeStartFinish final : public Component {
public:
    Ref<Node> start, finish;

    COMPONENT(ChangeStartFinish, FIELDS(start, finish))

private:
    void onTriggerEnter(Collider&) override;
};

/// Marks a car's centre of mass.
class ComPlayer final : public Component {
public:
    COMPONENT(ComPlayer)
};

}  // namespace vesk
