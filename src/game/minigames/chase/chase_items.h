#pragma once

#include "engine/scene/layers.h"
#include "game/minigames/chase/roadhunt.h"

namespace vesk::Roadhunt {

/// Brings chasers, pickups and obstacles round the player's car, each group at its own pace, and out of the
/// town's blocks onto its streets.
class RDHSpawnAroundObject final : public Component {
public:
    struct SpawnGroup {
        std::vector<Asset<Template>> spawnObjects;
        float spawnRate = 5;  ///< seconds between two
        float spawnRateCount = 0;
        int spawnIndex = 0;
        Vec2 spawnObjectDistance{10, 20};  ///< m from the centre
        RECORD(SpawnGroup, FIELDS(spawnObjects, spawnRate, spawnRateCount, spawnIndex, spawnObjectDistance))
    };

    std::string spawnAroundTag = "Player";
    Ref<Node> spawnAroundObject;
    bool isSpawning = false;
    std::vector<SpawnGroup> spawnGroups;
    LayerMask groundLayer;

    COMPONENT(RDHSpawnAroundObject,
              FIELDS(spawnAroundTag, spawnAroundObject, isSpawning, spawnGroups, groundLayer))

private:
    void onUpdate() override;
    void spawn(const Template& thing, const SpawnGroup& group);
};

/// A pickup for the player's car: it sends its message, shows its effect and is gone.
class RDHItem final : public Component {
public:
    std::string touchFunction = "ChangeScore";
    float functionParameter = 100;                  ///< rounded to a whole number on the way
    std::string functionTarget = "GameController";  ///< a tag
    Asset<Template> pickupEffect;
    float randomRotation = 360;  ///< degrees either way

    void onTriggerEnter(Collider& other) override;

    COMPONENT(RDHItem, FIELDS(touchFunction, functionParameter, functionTarget, pickupEffect, randomRotation))

private:
    void onStart() override;
};

/// Something in the way: every physics step that a car spends in it costs health.
class RDHObstacle final : public Component {
public:
    float damage = 1;
    Asset<Template> hitEffect;
    bool removeOnHit = false;
    float randomRotation = 360;  ///< degrees either way
    bool randomScale = false;    ///< 2 to 5 times its size on each axis

    void onTriggerStay(Collider& other) override;

    COMPONENT(RDHObstacle, FIELDS(damage, hitEffect, removeOnHit, randomRotation, randomScale))

private:
    void onStart() override;
};

/// Cash for the car that circles before play: it takes it, and the cash comes back four seconds later.
class RDHItemTemp final : public Component {
public:
    Asset<Template> pickupEffect;
    float randomRotation = 360;
    Ref<Node> render;  ///< what is seen

    void onTriggerEnter(Collider& other) override;

    COMPONENT(RDHItemTemp, FIELDS(pickupEffect, randomRotation, render))

private:
    void onStart() override;
};

}  // namespace vesk::Roadhunt
