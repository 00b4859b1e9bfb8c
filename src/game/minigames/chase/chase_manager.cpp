/*
 * Runs the chase from the attract mode to the payment. onCreate and onStart set up a
 * computer-driven car and the opening screens; a tap leads to StartGame, which clears those away,
 * makes the player's car and switches the spawner on. From then on onUpdate steers, wraps and
 * pauses, onLateUpdate makes the camera, map and ground follow, and a sequence adds to the score.
 * GameOver stops the spawning, waits, and pays once. The flags gameStarted, isPaused, isGameOver
 * and paid_ decide which of these may act.
 */
#include "game/minigames/chase/chase_manager.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "game/common/balance.h"
#include "game/common/music.h"
#include "game/common/outcome.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"
#include "game/minigames/chase/car_shop.h"
#include "game/minigames/chase/chase_items.h"
#include "game/minigames/pointers.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/spawn.h"
#include "game/vehicle/driver/computer_driver.h"

namespace vesk::Roadhunt {

// A score of 1250 with 7 chasers destroyed pays 1000 money and 35 RP; the RP cap is reached at 20
// chasers.
ChaseReward chaseReward(int score, int carsDestroyed) {
    return {std::min(score, 1000), std::min(carsDestroyed * 5, 100)};
}

void RDHGameController::onCreate() {
    clock().timeScale = 1;
    game().shared<Device>().orientation = Device::Orientation::Landscape;
    // The targets are shared through the game, so the player entry is emptied here and filled
    // again in StartGame once the car exists.
    game().shared<ChaseTargets>() = {this, {}};
    spawnAttractCar();
}

void RDHGameController::spawnAttractCar() {
    const std::vector<std::string>& vehicles = game().shared<KVT_Vehicles>().vehicles;
    // With no spawn point or an index outside the vehicle list there is no attract car, and
    // spawnedVehicle stays as it was; later uses check it first.
    if (!spawnPointTemp || carTemp < 0 || carTemp >= std::ssize(vehicles)) return;
    spawnedVehicle =
        &KVT::SpawnKVT(game(), vehicles[static_cast<std::size_t>(carTemp)], spawnPointTemp->position(),
                       spawnPointTemp->rotation(), {.controllable = true, .engineRunning = true});
    spawnedVehicle->useDamage = false;
    spawnedVehicle->node().add<KVT_AICarController>([&](KVT_AICarController& driver) {
        driver.limitSpeed = true;
        if (!wpContainers.empty()) driver.waypointsContainer = random().pick(wpContainers);
        driver.maximumSpeed = 30;
        driver.nextWaypointPassRadius = 10;
    });
}

void RDHGameController::onStart() {
    if (const auto camera = cameraTemp ? cameraTemp->get<KVT_Camera>() : nullptr; camera && spawnedVehicle)
        camera->SetTarget(*spawnedVehicle);
    if (const auto label = scoreText ? scoreText->get<Label>() : nullptr) label->setText("000");
    if (cardamagedText) cardamagedText->setText("00");
    // These are hidden before the start and menu screens are shown below. The shop is held as a
    // component, so its node has to be taken first, and only if it is set.
    for (const Ref<Node>& screen :
         {shopMenu ? Ref<Node>(shopMenu->node()) : Ref<Node>(), gameOverCanvas, pauseCanvas, gameCanvas})
        if (screen) screen->setActive(false);
    if (startCanvas) startCanvas->setActive(true);
    if (menuCanvas) menuCanvas->setActive(true);
    if (const Ref<Node> source = scene().findTagged(soundSourceTag)) sound_ = source->get<AudioSource>();
    if (steeringWheel) steeringWheel->node().setActive(false);
    playMusicAtFullVolume(game(), resources().get<AudioClip>("MusicMG3"));
}

// Needs spawnPointGame and playerObject to be set, since both are dereferenced unchecked. A second
// call does nothing.
void RDHGameController::StartGame() {
    if (gameStarted) return;
    for (const Ref<Node>& cash : itemCashes)
        if (cash) cash->destroy();
    if (spawnedVehicle) spawnedVehicle->node().destroy();
    for (const Ref<KVT_AIWaypointsContainer>& route : wpContainers)
        if (route) route->node().destroy();
    for (const Ref<Node>& gone : {spawnPointTemp, cameraTemp})
        if (gone) gone->destroy();
    if (cameraHolder) cameraHolder->setActive(true);

    const Node& place = *spawnPointGame;
    Node& car =
        scene().instantiate(*playerObject, {.position = place.position(), .rotation = place.rotation()});
    // RDHItem accepts only a root with this tag, and the spawner by default looks for it to find
    // its centre.
    car.setTag("Player");
    player = car.get<RDHCar>();
    game().shared<ChaseTargets>().player = car;

    spawner_ = node().get<RDHSpawnAroundObject>();
    if (spawner_) spawner_->isSpawning = true;
    if (menuCanvas) menuCanvas->setActive(false);
    if (gameCanvas) gameCanvas->setActive(true);
    if (readyGoEffect) readyGoEffect->setActive(true);
    gameStarted = true;
    if (scorePerSecond > 0) start(scoreEverySecond());
    if (steeringWheel) steeringWheel->node().setActive(true);
}

// Nothing is scored while the chase stands paused. The crash halves the time, and the seconds go on scoring
// until the results are paid.
Sequence RDHGameController::scoreEverySecond() {
    co_await seconds(startDelay);
    while (!paid_) {
        // Pause leaves the time scale alone, so this loop keeps waking during a pause and has to
        // skip the points itself.
        if (!isPaused) ScorePerSecond();
        co_await seconds(1);
    }
}

void RDHGameController::onUpdate() {
    if (!gameStarted) return;
    // Until the delay has run out there is no steering, wrapping or pausing; the frame that uses
    // up the last of it still returns.
    if (startDelay > 0) {
        startDelay -= dt();
        return;
    }
    const Input& input = game().shared<Input>();
    if (isGameOver) {
        if (input.pressed(confirmButton))
            Restart();
        else if (input.pressed(pauseButton))
            MainMenu();
        return;
    }
    if (player) {
        steer();
        wrapAround();
    }
    if (input.pressed(pauseButton)) isPaused ? Unpause() : Pause(true);
}

void RDHGameController::steer() {
    const Input& input = game().shared<Input>();
    const std::span<const Pointer> pointers = input.pointers();
    const bool held =
        !pointers.empty() && !pointers.front().ended;  // a finger lifted in this frame steers no more
    // Only the first pointer counts. On a screen 1280 wide, x = 700 steers right and x = 640
    // steers left. A finger held on the interface steers straight ahead, and the keys are not read
    // while it is down.
    if (held && !pointerOnInterface(game()))
        playerDirection = pointers.front().position.x > game().shared<Screen>().size.x / 2.f ? 1.f : -1.f;
    else if (const float push = input.rawAxis("MenuX"); !held && std::abs(push) > 0.5f)
        playerDirection = push > 0 ? 1.f : -1.f;  // the arrows, A and D, the pad's cross or its stick
    else
        playerDirection = 0;
    // The wheel on the screen follows the input even during a pause; the car does not.
    if (steeringWheel) steeringWheel->set(playerDirection);
    if (!isPaused) player->Rotate(playerDirection);
}

void RDHGameController::wrapAround() {
    if (!wrapAroundGameArea) return;
    Vec3 at = player->node().position();
    // The area is centred on the origin, and its y runs along the world's z. With 10 m across, x =
    // 5.5 becomes -4.5. A car is moved by at most one width on each axis a frame.
    const Vec2 half = gameArea / 2.f;
    if (at.x > half.x) at.x -= gameArea.x;
    if (at.x < -half.x) at.x += gameArea.x;
    if (at.z > half.y) at.z -= gameArea.y;
    if (at.z < -half.y) at.z += gameArea.y;
    player->node().setPosition(at);
}

void RDHGameController::onLateUpdate() {
    if (!player) return;
    const Node& car = player->node();
    if (cameraHolder) {
        cameraHolder->setPosition(car.position());
        if (cameraRotate > 0) {
            const float yaw = cameraHolder->eulerAngles().y;
            // A share of the remaining angle, so the turn slows as it closes in: cameraRotate 3 at
            // 0.02 s covers 6 percent. The clamp keeps a long frame from turning past the car.
            const float share = clamp01(cameraRotate * dt());
            cameraHolder->setEulerAngles({0, lerpAngle(yaw, car.eulerAngles().y, share), 0});
        }
    }
    if (miniMap) miniMap->setPosition(car.position());
    if (groundObject) {
        groundObject->setPosition({car.position().x, groundObject->position().y, car.position().z});
        // The ground travels with the car, so its texture is shifted by the car's position to show
        // movement: at -0.4, 10 m along x gives an offset of -4.
        if (const auto ground = groundObject->get<Renderer>())
            ground->material()->offset = Vec2(car.position().x, car.position().z) * groundTextureSpeed;
    }
}

// RDHItem calls this by name through its default message, so renaming it also means changing that
// stored text. The destroyed count is only redrawn here, not changed. A score of 7 shows as 007,
// and 1250 keeps all its digits.
void RDHGameController::ChangeScore(int amount) {
    score += amount;
    if (scoreText) {
        if (const auto label = scoreText->get<Label>()) label->setText(fmt::format("{:03d}", score));
        playAnimation(*scoreText, "Pulse");
    }
    if (cardamagedText) cardamagedText->setText(fmt::format("{:02d}", carsDestroyed));
}

void RDHGameController::ChangeHealth(float amount) {
    if (player) player->ChangeHealth(amount);
}

Sequence RDHGameController::GameOver(float delay) {
    // The ending can be claimed by one caller; a call that is refused leaves without touching the
    // flags or paying.
    if (!claimEnding(game())) co_return;
    // Set before the first wait, so that Pause refuses from here on and onUpdate turns to the
    // restart and menu buttons.
    isGameOver = true;
    if (spawner_) spawner_->isSpawning = false;
    co_await seconds(delay);
    co_await seconds(0.5f);
    clearRewardNotice(game());
    if (interstitialsWanted(game())) {
        co_await seconds(0.5f);
        requestInterstitial(game());
    }
    co_await seconds(0.5f);
    for (const Ref<Node>& screen : {pauseCanvas, gameCanvas})
        if (screen) screen->setActive(false);
    // Ends scoreEverySecond at its next check. No wait follows, so the score cannot grow between
    // here and the end of the payment.
    paid_ = true;
    prefs().setInt(moneyPlayerPrefs, prefs().getInt(moneyPlayerPrefs) + score);
    pay();
    playFinishMusic(game());
}

void RDHGameController::pay() {
    if (!gameOverCanvas) return;
    gameOverCanvas->setActive(true);
    if (carsDestroyedText) carsDestroyedText->setText(std::to_string(carsDestroyed));
    if (rewardDText) rewardDText->setText(std::to_string(score));
    if (rewardRPText) rewardRPText->setText(std::to_string(carsDestroyed * 5));
    const ChaseReward reward = chaseReward(score, carsDestroyed);
    // The qualifier is needed: within the class, plain pay would find the member without
    // parameters.
    vesk::pay(prefs(), Currency::Money, reward.money);
    vesk::pay(prefs(), Currency::RP, reward.rp);
    if (sound_ && soundGameOver) {
        sound_->pitch = 1;
        sound_->playOneShot(soundGameOver);
    }
}

void RDHGameController::Pause(bool showMenu) {
    if (isGameOver || !gameStarted) return;
    isPaused = true;
    if (spawner_) spawner_->isSpawning = false;
    // The pause is made by disabling every car, chasers included, together with the spawner, the
    // music and the isPaused checks. Whatever else moves by the clock goes on. Unpause must undo
    // each of these.
    for (const Ref<RDHCar>& car : scene().findAll<RDHCar>()) car->setEnabled(false);
    if (pauseCanvas) pauseCanvas->setActive(showMenu);
    if (gameCanvas) gameCanvas->setActive(false);
    if (const Ref<MusicPlayer> music = MusicPlayer::find(game())) music->source().pause();
}

void RDHGameController::Unpause() {
    clock().timeScale = 1;
    isPaused = false;
    if (pauseCanvas) pauseCanvas->setActive(false);
    if (gameCanvas) gameCanvas->setActive(true);
    for (const Ref<RDHCar>& car : scene().findAll<RDHCar>()) car->setEnabled(true);
    if (spawner_) spawner_->isSpawning = true;
    if (const Ref<MusicPlayer> music = MusicPlayer::find(game())) music->source().resume();
}

void RDHGameController::Restart() { restartScene(game()); }

void RDHGameController::MainMenu() {
    clock().timeScale = 1;
    changeScene(game(), mainMenuLevelName);
}

void RDHGameController::RewardUser() { rewardUser(game()); }

void TapToPlayG3::onUpdate() {
    const Input& input = game().shared<Input>();
    const bool shopOpen = GM && GM->shopMenu && GM->shopMenu->node().active();
    // The arrows walk the focus to the buttons below the title, so they start nothing.
    const bool walking = input.rawAxis("MenuX") != 0 || input.rawAxis("MenuY") != 0;
    if (shopOpen || walking || !input.anyPressed() || pointerOnInterface(game())) return;
    Tap();
}

void TapToPlayG3::Tap() {
    // The exchange sets the flag and returns its old value, so only the first call passes. GM must
    // be set by then.
    if (std::exchange(taped, true)) return;
    GM->StartGame();
}

void playBtnMG3::OnPressRestart() { game().loadScene(scene().name()); }

}  // namespace vesk::Roadhunt
