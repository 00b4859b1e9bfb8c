#pragma once

#include "engine/navigation/navigation.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// A round of places for the computer to drive.
class KVT_AIWaypointsContainer final : public Component {
public:
    std::vector<Ref<Node>> waypoints;

    COMPONENT(KVT_AIWaypointsContainer, FIELDS(waypoints))
};

/// A trigger in which the computer slows down.
class KVT_AIBrakeZone final : public Component {
public:
    float targetSpeed = 50;  ///< km/h

    COMPONENT(KVT_AIBrakeZone, FIELDS(targetSpeed))
};

/// Drives the car on its node round the waypoints, or after another car. It finds its way on the navigation
/// mesh, feels for obstacles with six rays, and backs out when it is stuck.
class KVT_AICarController final : public Component {
public:
    enum class AIType { FollowWaypoints, ChaseTarget };

    AIType _AIType = AIType::FollowWaypoints;  // NOLINT(bugprone-reserved-identifier): the name data binds
    Ref<KVT_CarControllerV3> carController;

    Ref<KVT_AIWaypointsContainer> waypointsContainer;  ///< by default the scene's first
    int currentWaypoint = 0, lap = 0, totalWaypointPassed = 0;
    int nextWaypointPassRadius = 40;  ///< m

    Ref<Node> targetChase;
    std::string targetTag = "Player";
    float detectorRadius = 100;  ///< m; a quarter further off a target is lost again

    int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;
    LayerMask obstacleLayers;
    float rayInput = 0;  ///< the steering that the rays ask for

    float steerInput = 0, gasInput = 0, brakeInput = 0;
    bool limitSpeed = false, smoothedSteer = true;
    float maximumSpeed = 100;  ///< km/h
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0;

    void Stop();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    COMPONENT(KVT_AICarController,
              FIELDS(_AIType, waypointsContainer, currentWaypoint, lap, totalWaypointPassed,
                     nextWaypointPassRadius, targetChase, targetTag, detectorRadius, wideRayLength,
                     tightRayLength, sideRayLength, obstacleLayers, rayInput, limitSpeed, smoothedSteer,
                     maximumSpeed, inBrakeZone),
              OPERATIONS(Stop))

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    bool followWaypoints();
    bool chase();
    void chooseInputs();
    void castRays();
    void feedCar();
    void backOutWhenStuck();

    Ref<NavAgent> navigator_;
    std::vector<Ref<Node>> targetsInZone_;
    float angle_ = 0;      // degrees to the target
    float resetTime_ = 0;  // seconds stuck
    bool complained_ = false;
};

}  // namespace vesk
