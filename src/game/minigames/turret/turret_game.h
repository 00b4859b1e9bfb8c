#pragma once

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/vehicle/driver/computer_driver.h"

namespace vesk {

/// Base of the two turret managers, on the node tagged "GameManager": a tank drives up above a valley in
/// which computer-driven cars circle, and the game ends when the shells are spent.
class TurretGame : public Component {
public:
    // The grounds, pushed into the ground table at creation.
    float asfaltGrip = 1.4f, hardSandGrip = 1.2f, dirtGrip = 0.5f, glubinaDirt = 0.2f, grassGrip = 0.8f,
          sandGrip = 0.8f, hardSandDarkGrip = 1;

    Ref<Node> GameOverCanvas, GameCanvas, StartCanvas;
    Ref<Node> tank, tankStartPosition;  ///< the tank drives to the second at the start
    Ref<Label> ScoreText, HighScoreText, RewardMoneyText, RewardRPText;
    std::vector<Ref<Node>> spawnPoints;                       ///< used in turn
    std::vector<Ref<KVT_AIWaypointsContainer>> wpContainers;  ///< one is picked for each car
    int allCarsInScene = 0;                                   ///< alive
    Vec3 startedCameraRotation;                               ///< degrees
    Ref<Camera> tCamera;
    int carsint = 0;  ///< the next car, as an entry of the vehicle list
    Ref<Node> cameraTransform;
    int maxCars = 6;   ///< alive at once
    int spRandom = 0;  ///< the next spawn point

    static Ref<TurretGame> of(const Scene& scene) { return scene.findTagged<TurretGame>("GameManager"); }

    void GMO();  ///< starts the game-over sequence; a second start is ignored, so it pays once
    void RewardUser();
    void Spawn();
    void carGone();  ///< one fewer, by a shell or over the valley's edge, and the valley fills again

    COMPONENT(TurretGame,
              FIELDS(asfaltGrip, hardSandGrip, dirtGrip, glubinaDirt, grassGrip, sandGrip, hardSandDarkGrip),
              FIELDS(GameOverCanvas, GameCanvas, StartCanvas, tank, tankStartPosition, ScoreText,
                     HighScoreText, RewardMoneyText, RewardRPText, spawnPoints, wpContainers, allCarsInScene,
                     startedCameraRotation, tCamera, carsint, cameraTransform, maxCars, spRandom),
              OPERATIONS(GMO, RewardUser))

protected:
    void onCreate() override;
    void prepare();      ///< the start: the screens hidden, and cars already on their way
    void driveTankIn();  ///< and on its arrival, play
    void turnCameraBack();
    Sequence fillValley();
    virtual Sequence gameOver() = 0;

private:
    void onUpdate() override;
    void arrive();
};

/// The mini-game: ten shells and five minutes for as many cars as can be hit, paid for each.
class GameManagerMG2 final : public TurretGame {
public:
    void StartGame();  ///< the first tap

    DERIVED_COMPONENT(GameManagerMG2, TurretGame, OPERATIONS(StartGame))

private:
    void onStart() override;
    Sequence gameOver() override;
};

/// The career's turret level: open once every level before it has two stars, and won only when every shell
/// destroys a car.
class GameManager59 final : public TurretGame {
public:
    static constexpr int neededStars = 2;

    std::string goalText;  ///< under the level's name

    void CompleteMethod(bool completed);  ///< the result of a rewarded advertisement

    DERIVED_COMPONENT(GameManager59, TurretGame, FIELDS(goalText), OPERATIONS(CompleteMethod))

private:
    void onStart() override;
    Sequence gameOver() override;
};

}  // namespace vesk
