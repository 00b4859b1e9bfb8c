#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/label.h"

namespace vesk {

/// What a run of the endless road pays for its distance.
struct LaneReward {
    int money = 0, rp = 0;
};
LaneReward laneReward(int scoring);
/// "999 m", then "1 km", "1.25 km".
std::string laneDistance(int scoring);

/// The endless road: the car holds its place while the road, the verge and the sky scroll past, obstacles
/// come down three lanes, and every one of them quickens the game's clock. The first hit ends the run.
class GameController final : public Component {
public:
    Ref<Node> Car;
    std::vector<Asset<Template>> Objects;  ///< obstacles; one at random per spawn
    Ref<Renderer> road, roadGrass, nebo;   ///< their textures scroll
    Ref<Node> targetCamera;                ///< what the camera looks at; it follows the lane
    float spawnWait = 1, startWait = 1;    ///< seconds of game time
    float speed = 1;                       ///< of the road; an obstacle moves at `speed` x its `koefSpeed`
    float IncreaseInTimeSpeed = 0.01f;     ///< added to the time scale at each spawn
    std::vector<float> XPosition{-2.1f, 0, 2.1f};
    bool IsGameOver = false;
    int score = 0;
    Ref<Label> GameScoreText;
    Ref<Node> GameOverCanvas, GameCanvas, StartCanvas;
    Ref<Label> ScoreText, ItogScoreText, RewardMoneyText, RewardRPText;
    int CurrentPosition = 0;  ///< the lane: -1 left, 0 middle, 1 right
    bool canupr = false;      ///< taps steer
    Ref<Label> kmText, rpmLabel;
    Ref<Node> StrelkaSPD;  ///< the speedometer's needle
    float U_Offset = 0, V_Offset = 0;
    Vec2 uvOffset{0};
    float ugol = 0;  ///< twice the car's yaw, in degrees, while it changes lane
    bool pressed = false;
    int scoring = 0;  ///< distance, in metres

    void StartGame();
    void GameOver();
    void RightButton() { changeLane(1); }
    void LeftButton() { changeLane(-1); }
    void Restart();
    void AddScore();
    void RewardUser();

    COMPONENT(GameController,
              FIELDS(Car, Objects, road, roadGrass, nebo, targetCamera, spawnWait, startWait, speed,
                     IncreaseInTimeSpeed, XPosition, IsGameOver, score, GameScoreText, GameOverCanvas,
                     GameCanvas, StartCanvas, ScoreText, ItogScoreText, RewardMoneyText, RewardRPText),
              FIELDS(CurrentPosition, canupr, kmText, rpmLabel, StrelkaSPD, U_Offset, V_Offset, uvOffset,
                     ugol, pressed, scoring),
              OPERATIONS(StartGame, GameOver, RightButton, LeftButton, Restart, AddScore, RewardUser))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    Sequence SpawnWaves();
    Sequence Scoring();
    Sequence endRun();
    void readInput();
    void showGauges();
    void scrollAndBob();
    void changeLane(int side);

    float startTime_ = 0;  // game seconds since the scene began, at the start
    bool started_ = false;
    int heldSide_ = 0;  // the way that the keys, the pad's cross or its stick are pushed
    Ref<RunningSequence> spawner_;
};

}  // namespace vesk
