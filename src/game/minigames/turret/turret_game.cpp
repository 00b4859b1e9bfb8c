/*
 * Fills a valley with computer-driven cars, brings a tank up above it and settles the result once
 * the shells or the time are spent. TurretGame holds the shared course: prepare() hides the
 * screens and starts the cars, driveTankIn() ends in arrive(), which opens play, and GMO() hands
 * over to the subclass's gameOver(). GameManagerMG2 waits for a tap and pays by the car;
 * GameManager59 checks the stars of the earlier levels and then starts by itself. Lost cars are
 * reported through carGone(), which lowers allCarsInScene, the count that fillValley() tops up to
 * maxCars.
 */
#include "game/minigames/turret/turret_game.h"

#include "engine/animation/node_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/career/menus/level_select.h"
#include "game/common/animation_settings.h"
#include "game/common/music.h"
#include "game/common/outcome.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"
#include "game/minigames/turret/camera_rig.h"
#include "game/minigames/turret/turret_gun.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/ground_materials.h"
#include "game/vehicle/controller/spawn.h"
#include "game/vehicle/effects/car_shade.h"
#include "game/vehicle/effects/driver_seat.h"

namespace vesk {
namespace {

constexpr int carModels = 7;                            // the first entries of the vehicle list
constexpr float spawnEvery = 1.5f;                      // seconds
constexpr float tankArrival = 2;                        // seconds
constexpr float cameraReturn = 2;                       // seconds
constexpr float landscapeView = 18, portraitView = 24;  // degrees
constexpr int rewardedCars = 10, moneyPerCar = 100, rpPerCar = 10;

}  // namespace

void TurretGame::onCreate() {
    game().shared<Device>().orientation = Device::Orientation::Landscape;
    ensureAnimationSettings(scene());
    KVT_GroundMaterials& grounds = game().shared<KVT_GroundMaterials>();
    const auto setGrip = [&](int index, float forward, float sideways) {
        grounds.SetForwardStiffness(index, forward);
        grounds.SetSidewaysStiffness(index, sideways);
    };
    setGrip(ground::asphalt, asfaltGrip, asfaltGrip);
    setGrip(ground::grass, grassGrip, grassGrip);
    // Sand holds better sideways than forward: with the default grip, 0.8 forward and 0.8 + 0.5 =
    // 1.3 sideways.
    setGrip(ground::sand, sandGrip, sandGrip + 0.5f);
    setGrip(ground::dirt, dirtGrip, dirtGrip);
    grounds.SetGlubina(ground::dirt, glubinaDirt);
    grounds.SetForwardStiffness(ground::hardSand, hardSandGrip);
    grounds.SetSidewaysStiffness(ground::hardSandDark, hardSandDarkGrip);
    stopMusic(game());
}

void TurretGame::prepare() {
    clock().timeScale = 1;
    // From the ridge the camera looks down into the valley and never sees the sky, so it is spared the sky's
    // full-screen pass; the haze's colour stands behind the land instead.
    if (const auto& skies = onStage<Atmosphere>(game()); !skies.empty()) {
        tCamera->clear = Camera::Clear::Color;
        tCamera->background = skies.back()->horizon;
    }
    // Must be read before play moves the camera, since turnCameraBack() returns to this rotation
    // at the end.
    startedCameraRotation = cameraTransform->eulerAngles();
    // A random first model below carModels, so Spawn() can use it as an index at once; the later
    // ones follow in list order.
    carsint = random().range(0, 5);
    for (const Ref<Node>& screen : {GameOverCanvas, GameCanvas})
        if (screen) screen->setActive(false);
    start(fillValley());
}

void TurretGame::driveTankIn() {
    if (const auto engine = tank->get<AudioSource>()) engine->play();
    moveTo(*this, *tank, tankStartPosition->position(),
           {.seconds = tankArrival, .ease = Ease::OutBack, .onComplete = [this] { arrive(); }});
}

// Play opens here: the game screen, the gun and the camera's llokat come on together, once the
// tank stands in its place.
void TurretGame::arrive() {
    if (GameCanvas) GameCanvas->setActive(true);
    start(fillValley());
    node().get<TurretGun>()->setEnabled(true);
    cameraTransform->get<llokat>()->setEnabled(true);
}

void TurretGame::onUpdate() {
    // Read again each frame, so the view angle follows when the device is turned during play.
    const bool landscape = game().shared<Device>().orientation == Device::Orientation::Landscape;
    tCamera->fieldOfView = landscape ? landscapeView : portraitView;
}

// Several of these loops may run at once, since prepare(), arrive() and carGone() each start one.
// The cap still holds, because each loop tests the count right before Spawn() raises it. In
// GameManager59 the tank arrives after 2 s, so with six cars allowed and none lost, cars come at
// about 0, 1.5, 2, 3, 3.5 and 4.5 s from two loops in turn, and then both end.
Sequence TurretGame::fillValley() {
    while (allCarsInScene < maxCars) {
        Spawn();
        co_await seconds(spawnEvery);
    }
}

void TurretGame::Spawn() {
    ++allCarsInScene;
    const Node& place = *spawnPoints.at(spRandom);
    // Needs at least one spawn point and carModels entries in the vehicle list; at() throws on an
    // index beyond either.
    KVT_CarControllerV3& car =
        KVT::SpawnKVT(game(), game().shared<KVT_Vehicles>().vehicles.at(carsint), place.position(),
                      place.rotation(), {.controllable = true, .engineRunning = true});
    carsint = (carsint + 1) % carModels;
    // Despite its name spRandom goes round in order: with three points 0, 1, 2 and 0 again.
    spRandom = (spRandom + 1) % std::ssize(spawnPoints);
    if (const auto figure = car.node().get<removeDriver>()) figure->RD();

    car.useDamage = false;
    car.node().add<KVT_AICarController>([&](KVT_AICarController& driver) {
        driver.limitSpeed = true;
        // Without any container the driver keeps the one it was built with, and pick() is not
        // asked to choose from an empty list.
        if (!wpContainers.empty()) driver.waypointsContainer = random().pick(wpContainers);
        driver.maximumSpeed = static_cast<float>(random().range(10, 30));
        driver.nextWaypointPassRadius = random().range(1, 20);
        // They feel only for each other, so that a quick one steers round a slow one.
        driver.obstacleLayers = LayerMask::none().with(layerNamed(resources(), "Vehicle"));
        driver.wideRayLength = driver.tightRayLength = 9;
        driver.sideRayLength = 2;
    });
    // From up here a car's shadow and shade cost more than they show.
    after(1, [spawned = Ref<Node>(car.node())] {
        // The car may be destroyed before this delayed step runs; the Ref then tests false, where
        // a plain reference would dangle.
        if (!spawned) return;
        if (const Ref<CarShade> shade = spawned->getInChildren<CarShade>()) shade->node().destroy();
        for (const Ref<MeshRenderer>& part : spawned->getAllInChildren<MeshRenderer>())
            part->castShadows = part->receiveShadows = false;
    });
}

void TurretGame::carGone() {
    // Never below zero, so that a surplus report cannot make room for more than maxCars. From a
    // full valley of six the count drops to five, the new loop spawns one car at once and ends at
    // its next test.
    allCarsInScene = std::max(allCarsInScene - 1, 0);
    start(fillValley());
}

void TurretGame::GMO() {
    // Both the last shell, through TurretGun::fire(), and the countdown, through TimerL, arrive
    // here; only the call that gets the claim starts the sequence.
    if (claimEnding(game())) start(gameOver());
}

void TurretGame::RewardUser() { rewardUser(game()); }

void TurretGame::turnCameraBack() {
    cameraTransform->get<llokat>()->setEnabled(false);
    rotateTo(*this, *cameraTransform, fromEuler(startedCameraRotation), {.seconds = cameraReturn});
}

// The cars already circle behind the start screen; the tank waits until TapToPlayG2 calls
// StartGame().
void GameManagerMG2::onStart() {
    prepare();
    if (StartCanvas) StartCanvas->setActive(true);
}

void GameManagerMG2::StartGame() {
    ScoreText->setText("00");
    if (StartCanvas) StartCanvas->setActive(false);
    driveTankIn();
}

Sequence GameManagerMG2::gameOver() {
    // GMO() comes at the moment the last shell leaves, so this wait gives it time to land and be
    // counted before carsDestroyed is read below.
    co_await seconds(3.5f);
    clearRewardNotice(game());
    co_await seconds(0.5f);
    if (interstitialsWanted(game())) {
        requestInterstitial(game());
        co_await seconds(0.5f);
    }
    if (GameCanvas) GameCanvas->setActive(false);
    scene().instantiate("Canvas_Fader");
    co_await seconds(1);
    turnCameraBack();
    // Half of cameraReturn: the result appears while the camera is still turning back.
    co_await seconds(1);
    for (const Ref<Node>& screen : {GameCanvas, StartCanvas})
        if (screen) screen->setActive(false);
    TurretGun& gun = *node().get<TurretGun>();
    gun.setEnabled(false);
    // Hits beyond rewardedCars raise the score but not the pay: 12 cars count as 10, for $1000 and
    // 100 RP.
    const int paid = std::min(gun.carsDestroyed, rewardedCars);
    HighScoreText->setText(ScoreText->text);
    RewardMoneyText->setText(fmt::format("+ ${}", paid * moneyPerCar));
    RewardRPText->setText(fmt::format("+ {} RP", paid * rpPerCar));
    pay(prefs(), Currency::Money, paid * moneyPerCar);
    pay(prefs(), Currency::RP, paid * rpPerCar);
    GameOverCanvas->setActive(true);
    playFinishMusic(game());
}

void GameManager59::onStart() {
    // Levels 1 to 58 must each have neededStars. At the first that falls short the method returns
    // before prepare(), so no car spawns and the tank stays where it is.
    for (int level = 1; level < 59; ++level)
        if (prefs().getInt(pref::levelStars(level)) < neededStars) {
            scene().instantiate("CanvasLoadLevToCompl");
            setEnabled(false);
            return;
        }
    Node& banner = scene().instantiate("CanvasLevelName");
    if (const Ref<Node> goal = banner.find("Goal")) goal->get<Label>()->setText(goalText);
    prepare();
    driveTankIn();
}

void GameManager59::CompleteMethod(bool completed) {
    if (completed)
        RewardUser();
    else
        log().info("Rewarded ad was skipped. The user should NOT be rewarded.");
}

Sequence GameManager59::gameOver() {
    co_await seconds(3.5f);
    if (interstitialsWanted(game())) clearRewardNotice(game());
    co_await seconds(0.5f);
    if (GameCanvas) GameCanvas->setActive(false);
    turnCameraBack();
    co_await seconds(1);
    const Shooting59& gun = *node().get<Shooting59>();
    node().get<Shooting59>()->setEnabled(false);
    playFinishMusic(game());
    // Won only with as many hits as there were shells: with 20 shells, 19 hits end on the
    // game-over screen and 20 go on to the finale.
    if (gun.carsDestroyed < gun.bullletsAtStart) {
        GameOverCanvas->setActive(true);
        co_return;
    }
    scene().instantiate("Canvas_FaderTo60");
    co_await seconds(1);
    loadSceneOrMenu(game(), scenes::level(finaleLevel));
}

}  // namespace vesk
