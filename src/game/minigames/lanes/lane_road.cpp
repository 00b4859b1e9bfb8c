/*
 * Runs the endless road from the start screen to the pay-out. StartGame() starts two sequences,
 * one that spawns obstacles and raises the time scale and one that counts metres, while onUpdate()
 * reads the steering, shows the gauges and scrolls the textures past a car that stays near its
 * place. The time scale is the shared measure of pace: it drives the speedometer and shortens lane
 * changes. GameOver() claims the ending, halts the obstacles and leaves endRun() to pay and show
 * the result.
 */
#include "game/minigames/lanes/lane_road.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/common/animation_settings.h"
#include "game/common/balance.h"
#include "game/common/music.h"
#include "game/common/outcome.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"
#include "game/minigames/lanes/road_props.h"
#include "game/minigames/pointers.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {
namespace {

constexpr float spawnDistance = 27.5f;  // metres down the road
constexpr float laneSeconds = 0.5f;     // of a lane change at a time scale of 1
constexpr float yawEnds = 0.35f;        // seconds into a lane change

/// A triangle wave between 0 and 1, one rise and fall every 2.
float triangle(float u) { return 1 - std::abs(repeat(u, 2) - 1); }

// The result lies from 0 up to but not including 1, also below zero: -0.25 gives 0.75. Texture
// offsets thus stay small however long the run.
float fraction(float value) { return value - std::floor(value); }

}  // namespace

// Whole-number division drops the rest: 1150 m pay 95 money and 50 RP, and under 12 m pay nothing.
// Money stops at 1000 and RP at 100.
LaneReward laneReward(int scoring) {
    if (scoring >= 12012) return {1000, 100};
    return {scoring / 12, scoring >= 2323 ? 100 : scoring / 23};
}

std::string laneDistance(int scoring) {
    if (scoring < 1000) return fmt::format("{} m", scoring);
    return fmt::format("{} km", static_cast<float>(scoring) / 1000);
}

void GameController::onCreate() {
    game().shared<Device>().orientation = Device::Orientation::Landscape;
    ensureAnimationSettings(scene());
    stopMusic(game());
}

void GameController::onStart() {
    if (const auto car = Car->get<KVT_CarControllerV3>()) car->NGear = true;
    // SpawnWaves raises the time scale during a run, so each run has to begin by setting it back.
    clock().timeScale = 1;
    GameOverCanvas->setActive(false);
    GameCanvas->setActive(false);
    StartCanvas->setActive(true);
    CurrentPosition = 0;
}

void GameController::StartGame() {
    // A second call would start a second spawner and a second count of metres.
    if (started_) return;
    started_ = true;
    ScoreText->setText("0 m");
    StartCanvas->setActive(false);
    GameCanvas->setActive(true);
    spawner_ = start(SpawnWaves());
    start(Scoring());
    // The short wait keeps the tap that started the run from steering as well.
    after(0.3f, [this] { canupr = true; });
    IsGameOver = false;
}

// The waits are in game time, and each spawn quickens that time: with the default step of 0.01,
// 100 spawns bring the scale from 1 to 2, and obstacles then come twice as often. While the
// component is disabled, as in a pause, the loop idles a frame at a time and neither spawns nor
// speeds up.
Sequence GameController::SpawnWaves() {
    co_await seconds(startWait);
    while (true) {
        if (!enabled()) {
            co_await nextFrame();
            continue;
        }
        const float x = random().pick(XPosition);
        scene().instantiate(*random().pick(Objects), {.position = Vec3(x, -0.05f, spawnDistance)});
        clock().timeScale += IncreaseInTimeSpeed;
        co_await seconds(spawnWait);
    }
}

Sequence GameController::Scoring() {
    while (true) {
        // Ten metres per second of game time, so distance also grows faster as the time scale
        // rises.
        co_await seconds(0.1f);
        if (IsGameOver || !enabled()) continue;
        ++scoring;
        ScoreText->setText(fmt::format("{} m", scoring));
    }
}

void GameController::onUpdate() {
    if (!IsGameOver) {
        readInput();
        showGauges();
    }
    scrollAndBob();
}

void GameController::readInput() {
    const Input& input = game().shared<Input>();
    const std::span<const Pointer> pointers = input.pointers();
    // Only a fresh touch steers: the one that pressed a button, or started the run, is still down.
    if (canupr && !pointers.empty() && !pressed && pointers.front().began && !pointerOnInterface(game())) {
        const Vec2 at = pointers.front().position;
        const Vec2 screen = game().shared<Screen>().size;
        // Touches in the other half of the screen do not steer, and they leave `pressed` as it
        // was.
        if (at.y < screen.y / 2) {
            at.x > screen.x / 2 ? RightButton() : LeftButton();
            pressed = true;
        }
    }
    // The finger that steered lets go in the frame that lists it as ended, so a tap in the next frame steers.
    if (pointers.empty() || pointers.front().ended) pressed = false;
    // One lane a push, whether by the arrows, A and D, the pad's cross or its stick.
    const float push = input.rawAxis("MenuX");
    const int side = std::abs(push) > 0.5f ? (push > 0 ? 1 : -1) : 0;
    // The held side is stored before the test, so a push counts once until it changes. Letting go
    // gives 0 and readies the next push; going straight from left to right steers at once.
    if (std::exchange(heldSide_, side) == side || side == 0) return;
    side > 0 ? RightButton() : LeftButton();
}

// The gauges show the time scale, not a measured speed: a scale of 1 reads "073" and "2120", a
// scale of 2 reads "146" and "4240".
void GameController::showGauges() {
    const float scale = clock().timeScale;
    if (kmText) kmText->setText(fmt::format("{:03d}", roundToInt(scale * 73)));
    if (rpmLabel) rpmLabel->setText(fmt::format("{:04d}", roundToInt(scale * 2120)));
    if (StrelkaSPD) StrelkaSPD->setLocalEulerAngles({0, 0, -73 * scale});
}

void GameController::scrollAndBob() {
    const float t = clock().sinceSceneStart();
    U_Offset = fraction(speed / 20 * t);
    V_Offset = fraction(speed / 1.1f * t);
    uvOffset = {0, V_Offset};
    for (const Ref<Renderer>& surface : {road, roadGrass})
        if (surface) surface->material()->offset = uvOffset;
    if (nebo) nebo->material()->offset = {0, -U_Offset};

    if (!Car || !Car->active()) return;
    const Vec3 at = Car->position();
    // The car drifts between z -4.4 and -3.4 and back in 8 seconds: at t = 4 the wave is at 1,
    // which gives -3.4.
    Car->setPosition({at.x, at.y, triangle(t * 0.25f) - 4.4f});
    const Quat level = fromEuler({Car->rotation().x, ugol / 2, Car->rotation().z});
    Car->setRotation(slerp(Car->rotation(), level, 8 * dt()));
    if (const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle) {
        car->steerInput = ugol * 0.05f;
        car->gasInput = 0.3f;
    }
}

void GameController::changeLane(int side) {
    // At the outer lane a further step the same way ends here, which keeps CurrentPosition within
    // -1 to 1. XPosition needs three entries: a step right from the middle gives lane 1, index 2
    // and, by default, x = 2.1.
    if (CurrentPosition == side) return;
    CurrentPosition += side;
    const float from = Car->position().x, to = XPosition[static_cast<std::size_t>(CurrentPosition + 1)];
    // A lane change keeps pace with the road: 0.5 s at a time scale of 1, 0.25 s at 2.
    const float duration = laneSeconds / clock().timeScale;
    tweenValue(*this, from, to, {.seconds = duration}, [this](float x) {
        // The car can go while the tween still runs.
        if (!Car) return;
        const Vec3 at = Car->position();
        Car->setPosition({x, at.y, at.z});
    });
    after(yawEnds, [this] {
        ugol = 0;
        if (!targetCamera) return;
        const Vec3 look = targetCamera->position();
        const float x = Car->position().x;
        // Within 0.2 of the middle the target snaps to exactly 0, so that small leftovers do not
        // set the view off centre.
        targetCamera->setPosition({std::abs(x) < 0.2f ? 0 : x, look.y, look.z});
    });
    after(std::max(duration, yawEnds), [this] { ugol = 0; });
    ugol = 5.f * static_cast<float>(side);
}

void GameController::GameOver() {
    // The run ends and pays once; a later hit finds the ending already claimed.
    if (!claimEnding(game())) return;
    IsGameOver = true;
    if (const auto sound = node().get<AudioSource>()) sound->play();
    if (spawner_) spawner_->stop();
    GameCanvas->setActive(false);
    // Each Mover took its own copy of the speed when it started, so setting `speed` to 0 in
    // endRun() does not stop those on the road. They have to be disabled.
    for (const Ref<Mover>& mover : scene().findAll<Mover>()) mover->setEnabled(false);
    start(endRun());
}

Sequence GameController::endRun() {
    speed = 0;
    ItogScoreText->setText(laneDistance(scoring));
    const LaneReward reward = laneReward(scoring);
    RewardMoneyText->setText(fmt::format("+{}$", reward.money));
    RewardRPText->setText(fmt::format("+{} RP", reward.rp));
    // Paid before the first wait, so leaving the scene before the result appears does not lose the
    // reward.
    pay(prefs(), Currency::Money, reward.money);
    pay(prefs(), Currency::RP, reward.rp);

    co_await seconds(0.5f);
    clearRewardNotice(game());
    if (interstitialsWanted(game())) {
        co_await seconds(0.5f);
        requestInterstitial(game());
    }
    // The shake begins when its component is added to the camera, 1.5 s before the result screen.
    if (const auto camera = Camera::main(game())) camera->node().getOrAdd<StressReceiverMG1>();
    co_await seconds(1.5f);
    GameOverCanvas->setActive(true);
    playFinishMusic(game());
}

void GameController::Restart() { restartScene(game()); }

// This count is separate from `scoring`, the distance that sets the reward.
void GameController::AddScore() {
    ++score;
    if (GameScoreText) GameScoreText->setText(std::to_string(score));
}

void GameController::RewardUser() { rewardUser(game()); }

}  // namespace vesk
