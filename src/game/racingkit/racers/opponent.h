#pragma once

#include "game/racingkit/race/race_kinds.h"
#include "game/racingkit/vehicles/any_vehicle.h"

namespace vesk::NOVK {

class RaceRules;
class Statistics;

/// The computer's racing driver. It follows its tracker's target, and writes the inputs that a player would.
class OpponentControl final : public Component {
public:
    enum class AiState { FollowingPath, Overtaking };

    AiDifficulty difficulty = AiDifficulty::Meduim;
    AiState aiState = AiState::FollowingPath;

    // Pedals. Speeds are in the vehicle's own unit.
    float accelerationSensitivity = 1, brakeSensitivity = 1;
    float accelerationWander = 0.1f;  ///< the share of the throttle that noise may take away
    float accelerationFluctationRate = 0.5f;
    float cautionSpeed = 0.3f;  ///< the share of the top speed at full caution
    float cautionAngle = 45;    ///< degrees of bend or spin that call for full caution
    float cautionAmount = 30;   ///< degrees of those for each rad/s of spin
    float brakeSpeed = 50;      ///< the top speed in a brake zone, and once knocked out
    float nitroProbability = 0.5f;

    // Steering.
    float steerSensitivity = 0.01f;  ///< for each degree to the target
    float avoidanceSensitivity = 0.1f;
    float maxWanderDistance = 3, wanderRate = 0.1f;
    float overtakeStrength = 1.5f;  ///< m to the side
    float maxOvertakeTime = 5;
    bool randomBehaviour = true;

    // The sensors' rays, in metres. They start from the centre of mass, since the origin lies on the ground.
    float forwardDistance = 18, forwardLateralDistance = 1.5f, sidewayDistance = 2.5f, angleDistance = 8;
    float sensorHeight = 0;
    float respawnTime = 10;  ///< seconds of being stuck
    Vec3 lastStuckPos{};     ///< not read

    float requiredSpeed = 0, cautionRequired = 0;
    float avoidanceSteer =
        0;  ///< what the side sensors add to the steering, towards the side clear of racers
    bool reverse = false, brakezone = false;
    bool somethingFront = false, somethingLeft = false, somethingRight = false;

    void SetDifficulty(AiDifficulty level);  ///< `Custom` changes nothing
    void RandomizeAIBehaviour();
    void EndOvertake();
    void RespawnRacer();

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    COMPONENT(OpponentControl,
              FIELDS(difficulty, aiState, accelerationSensitivity, brakeSensitivity, accelerationWander,
                     accelerationFluctationRate, cautionSpeed, cautionAngle, cautionAmount, brakeSpeed,
                     nitroProbability, steerSensitivity, avoidanceSensitivity, maxWanderDistance, wanderRate,
                     overtakeStrength, maxOvertakeTime, randomBehaviour),
              FIELDS(forwardDistance, forwardLateralDistance, sidewayDistance, angleDistance, sensorHeight,
                     respawnTime, lastStuckPos, requiredSpeed, avoidanceSteer, reverse, brakezone,
                     somethingFront, somethingLeft, somethingRight))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void sense();
    void checkStuck();
    void overtake(Node& racer);
    Sequence AttemptOvertake();
    Sequence UseNitro(float time);
    float noise(float rate) const;
    float chooseThrottle(const Node& target);
    float chooseSteering(const Node& target) const;

    Ref<RaceRules> race_;
    Ref<Statistics> stats_;
    AnyVehicle vehicle_;
    Ref<Node> overtakeTarget_;
    std::optional<float> zoneSpeed_;  // of the brake zones touched in the last step
    float randomValue_ = 0;
    float avoidOffset_ = 0;
    float stuckTimer_ = 0;
};

/// Hands one of the career's cars to this driver. The level needs a `RaceManager`, though it starts no race.
OpponentControl& driveByComputer(Node& car, AiDifficulty difficulty);

}  // namespace vesk::NOVK
