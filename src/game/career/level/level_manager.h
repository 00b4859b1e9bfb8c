#pragma once

#include "engine/scene/action.h"
#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// Runs one level: it holds the level's design, shows the car picker, and spawns the cars.
class GameManager final : public LevelRules {
public:
    // The start.
    bool StartGarNow = false;   ///< shows the car picker at once, and waits for no intro
    bool Tutorial = false;      ///< no car picker: the scene calls `SpawnPcar` itself
    int tempDriverOnline = -1;  ///< the car already picked for the online race, if any
    std::vector<bool> CarEnable = std::vector<bool>(carCount + 1, true);  ///< by car number; 0 is unused
    Ref<Node> SpawnPoint;
    bool ComDown = false;  ///< lowers the player's centre of mass
    bool useShakeCamera = false;
    Action onSpawned;

    // The opponent drives the player's model, unless one of these says otherwise.
    bool useNewDriver = false, useRandomDriver = false;
    int OpponentNumber = 1;  ///< the car's number less one

    Asset<Template> pricep;  ///< the trailer

    // The goal and its reward.
    int seconds = 0;
    int MoneyForLevel = 0, RPForLevel = 0;
    bool checkpoint1 = false, checkpoint2 = false, checkpoint3 = false;

    // The grounds: grip, how deep a wheel sinks ("glubina", m), and how they drag ("damp").
    float asfaltGrip = 1.4f, grassGrip = 0.8f;
    float sandGrip = 0.8f, glubinaSand = 0.1f, dampSand = 5;
    float dirtGrip = 0.5f, dirtGripSide = 0.5f, glubinaDirt = 0.2f, dampDirt = 50;
    float hardSandGrip = 1.2f, glubinahardSandGrip = 0, damphardSandGrip = 0.5f;
    float hardSandDarkGrip = 1, damphardSandDarkGrip = 5;

    Ref<Node> Nature;  ///< the vegetation
    Ref<KVT_CarControllerV3> spawnedVehicle, spawnedVehicleOpp;

    static Ref<GameManager> of(const Scene& scene) { return scene.findTagged<GameManager>("GameManager"); }

    void SpawnPcar(std::string number);
    void CheckCheckpoints();  ///< marks the next star
    bool CheckCar(int number) const;
    void AS() { start(StartSvetofor()); }
    int stars() const { return checkpoint3 ? 3 : checkpoint2 ? 2 : checkpoint1; }
    void awardAllStars() { checkpoint1 = checkpoint2 = checkpoint3 = true; }

    DERIVED_COMPONENT(GameManager, LevelRules,
                      FIELDS(StartGarNow, Tutorial, tempDriverOnline, CarEnable, ComDown, useShakeCamera,
                             onSpawned, useNewDriver, useRandomDriver, OpponentNumber, seconds, MoneyForLevel,
                             RPForLevel, checkpoint1, checkpoint2, checkpoint3, Nature),
                      FIELDS(pricep),
                      FIELDS(asfaltGrip, grassGrip, sandGrip, glubinaSand, dampSand, dirtGrip, dirtGripSide,
                             glubinaDirt, dampDirt, hardSandGrip, glubinahardSandGrip, damphardSandGrip,
                             hardSandDarkGrip, damphardSandDarkGrip),
                      OPERATIONS(SpawnPcar, CheckCheckpoints, AS))

private:
    // level_manager.cpp
    void onCreate() override;
    void onStart() override;
    void setGrounds();
    // spawning.cpp
    void spawnCamera();
    void spawnPlayer(int number);
    void spawnRival(int playersCar);
    KVT_CarControllerV3& spawnOpponent(int playersCar, int model);
    int opponentModel(int playersCar) const { return useNewDriver ? OpponentNumber : playersCar - 1; }
    Sequence StartSvetofor();
    Sequence StartTimer(float delay);
    // towing_and_chasing.cpp
    void spawnPursuer(int playersCar);
    void spawnTugOpponent(int playersCar);
    Sequence tuneTug();
    Sequence Priceps();
};

/// Shows the car picker a second after the start, in a scene that has no intro.
class InstatiateGarage final : public Component {
public:
    COMPONENT(InstatiateGarage)

private:
    void onStart() override;
};

/// Gives its camera the level's range.
class farClipPlane final : public Component {
public:
    COMPONENT(farClipPlane)

private:
    void onCreate() override;
};

}  // namespace vesk
