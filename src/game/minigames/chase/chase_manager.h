#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/layers.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/minigames/chase/chase_car.h"
#include "game/vehicle/driver/computer_driver.h"

namespace vesk::Roadhunt {

class RDHShop;
class RDHSpawnAroundObject;

/// What a chase pays: the score in money and five RP for each chaser destroyed, both capped.
struct ChaseReward {
    int money = 0, rp = 0;
};
ChaseReward chaseReward(int score, int carsDestroyed);

/// The chase's manager. Before play a computer-driven car circles the area; after the first tap the
/// player's car is made, chasers come, and the score grows by the second until the car is destroyed.
class RDHGameController final : public Component {
public:
    // The attract mode.
    Ref<Node> spawnPointTemp, spawnPointGame;
    std::vector<Ref<KVT_AIWaypointsContainer>> wpContainers;
    int carTemp = 0;  ///< the index in the vehicle list
    Ref<Node> cameraTemp;
    std::vector<Ref<Node>> itemCashes;
    Ref<KVT_CarControllerV3> spawnedVehicle;

    int carsDestroyed = 0;
    Ref<Label> carsDestroyedText, rewardDText, rewardRPText;
    Ref<Node> cameraHolder, miniMap;
    float cameraRotate = 0;        ///< how fast the camera turns after the car, a second
    Asset<Template> playerObject;  ///< the car that the player drives; the shop changes it
    Ref<RDHCar> player;            ///< once made
    float playerDirection = 0;
    Ref<Node> groundObject;  ///< flat ground that goes with the car, if any
    LayerMask groundLayer;
    float groundTextureSpeed = -0.4f;  ///< of the ground's texture, a metre
    float startDelay = 1;              ///< seconds before scoring and steering begin
    bool gameStarted = false;
    Ref<Node> readyGoEffect;
    int score = 0, scorePerSecond = 1;
    Ref<Node> scoreText;
    Ref<Label> cardamagedText;
    std::string moneyPlayerPrefs = "Money";
    Ref<RDHShop> shopMenu;
    Ref<Slider> steeringWheel;
    Ref<Node> gameCanvas, menuCanvas, healthCanvas, pauseCanvas, gameOverCanvas, startCanvas;
    bool isGameOver = false, isPaused = false;
    std::string mainMenuLevelName = "StartMenu";
    Asset<AudioClip> soundGameOver;
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit", pauseButton = "Cancel";
    Vec2 gameArea{10, 10};  ///< m, of the area that wraps round
    bool wrapAroundGameArea = false;
    // Kept for the data; no rule reads them.
    float scoreMultiplier = 1;
    std::string scoreTextSuffix = "$";
    int highScore = 0, index = 0;

    void StartGame();
    void ChangeScore(int amount);
    void ChangeHealth(float amount);
    void ScorePerSecond() { ChangeScore(scorePerSecond); }
    Sequence GameOver(float delay);
    void Pause(bool showMenu);
    void Unpause();
    void Restart();
    void MainMenu();
    void RewardUser();
    void SetScoreMultiplier(float value) { scoreMultiplier = value; }

    COMPONENT(RDHGameController,
              FIELDS(spawnPointTemp, spawnPointGame, wpContainers, carTemp, cameraTemp, itemCashes,
                     spawnedVehicle, carsDestroyed, carsDestroyedText, rewardDText, rewardRPText,
                     cameraHolder, miniMap, cameraRotate, playerObject, player, playerDirection, groundObject,
                     groundLayer, groundTextureSpeed, startDelay, gameStarted, readyGoEffect, score,
                     scorePerSecond),
              FIELDS(scoreText, cardamagedText, moneyPlayerPrefs, shopMenu, steeringWheel, gameCanvas,
                     menuCanvas, healthCanvas, pauseCanvas, gameOverCanvas, startCanvas, isGameOver, isPaused,
                     mainMenuLevelName, soundGameOver, soundSourceTag, confirmButton, pauseButton, gameArea,
                     wrapAroundGameArea, scoreMultiplier, scoreTextSuffix, highScore, index),
              OPERATIONS(StartGame, ChangeScore, ChangeHealth, ScorePerSecond, GameOver, Pause, Unpause,
                         Restart, MainMenu, RewardUser, SetScoreMultiplier))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void spawnAttractCar();
    void steer();
    void wrapAround();
    Sequence scoreEverySecond();
    void pay();

    Ref<AudioSource> sound_;
    Ref<RDHSpawnAroundObject> spawner_;
    bool paid_ = false;  ///< the results are out, and the score stands
};

/// The first key or touch beside the interface starts the chase, unless the shop is open.
class TapToPlayG3 final : public Component {
public:
    Ref<RDHGameController> GM;
    bool taped = false;

    void Tap();  ///< starts the chase, once

    COMPONENT(TapToPlayG3, FIELDS(GM, taped), OPERATIONS(Tap))

private:
    void onUpdate() override;
};

/// The chase's restart button. Its play and pause do nothing: the manager pauses.
class playBtnMG3 final : public Component {
public:
    void OnPressPlay() {}
    void OnPressPause() {}
    void OnPressRestart();

    COMPONENT(playBtnMG3, OPERATIONS(OnPressPlay, OnPressPause, OnPressRestart))
};

}  // namespace vesk::Roadhunt
