#pragma once

#include "game/minigames/chase/roadhunt.h"

namespace vesk::Roadhunt {

/// A car of the chase. It is driven by its node, not by physics: always forward at its own speed, turning
/// and drifting on command. The player's car takes the player's steering; every other one hunts it.
class RDHCar final : public Component {
public:
    float speed = 10;         ///< m/s
    float rotateSpeed = 200;  ///< degrees a second
    float health = 10, healthMax = 0;
    float hurtDelay = 2;  ///< seconds between two knocks from other cars
    Color hurtFlashColor{0.5f, 0.5f, 0.5f, 1};
    float damage = 1;             ///< what it costs another car at a knock
    float driftAngle = 50;        ///< degrees that the body slews round in a turn
    float leanAngle = 10;         ///< degrees that the chassis rolls
    int frontWheels = 2;          ///< the first of `wheels` steer
    float speedVariation = 2;     ///< m/s that a chaser may add to its speed
    Vec2 chaseAngleRange{0, 30};  ///< degrees within which a chaser drives straight on
    bool avoidObstacles = true;
    float detectAngle = 2;     ///< m between the two feelers
    float detectDistance = 3;  ///< m
    Ref<Node> healthBar, healthBarFill;
    Asset<Template> hitEffect, deathEffect;
    Ref<Node> chassis;
    std::vector<Ref<Node>> wheels;

    Vec3 targetPosition{0};
    float hurtDelayCount = 0, currentRotation = 0, chaseAngle = 0;

    bool isPlayer() const { return node().tag() == "Player"; }
    bool alive() const { return health > 0; }
    void ChangeHealth(float amount);
    void Rotate(float direction);
    void Die();
    void DelayedDie();

    void onTriggerStay(Collider& other) override;

    COMPONENT(RDHCar,
              FIELDS(speed, rotateSpeed, health, healthMax, hurtDelay, hurtFlashColor, damage, driftAngle,
                     leanAngle, frontWheels, speedVariation, chaseAngleRange, avoidObstacles, detectAngle,
                     detectDistance, healthBar, healthBarFill, hitEffect, deathEffect, chassis, wheels),
              FIELDS(targetPosition, hurtDelayCount, currentRotation, chaseAngle),
              OPERATIONS(ChangeHealth, Rotate, Die, DelayedDie))

private:
    void onStart() override;
    void onUpdate() override;
    ChaseTargets& targets();
    bool waiting();
    void keepToTheStreets();
    bool steerAround();
    void chase();
    void sitOnGround();
    void flashWhenHurt();
    void turnBody(float yaw, float roll, float share);
    void turnWheels(float steer, float share, float spin);
    void refreshHealth();
    Sequence spinOut();

    Ref<Node> body_;
    bool dying_ = false;
};

}  // namespace vesk::Roadhunt
