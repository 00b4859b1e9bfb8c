/*
 * Ends a level at a finish or off the road, and handles the stars, restarts and the lap's gates on
 * the way. The finishes and the road volume run their endings only when claimEnding returns true.
 * Each ending is a timed sequence that takes the controls away, waits and brings up a result
 * canvas. Wins are stored through recordFinish.
 */
#include "game/career/level/finish_lines.h"

#include "engine/audio/audio_source.h"
#include "game/common/music.h"
#include "game/common/rewards.h"
#include "game/common/scene_change.h"
#include "game/common/tags.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

enum class Record { Stars, Difficulty };

/// Opens the next level and keeps the stars, and the difficulty too when `last` says so.
void recordFinish(Game& game, Record last) {
    // The finished level is known as the one before the next: if the next is 7, level 7 opens and
    // the stars are kept for 6. Without a next level, nothing is stored.
    const auto next = levelAfter(game.scene.name());
    if (!next) return;
    Preferences& prefs = game.prefs;
    prefs.setInt(pref::levelOpen(*next), 1);

    const std::string stars = pref::levelStars(*next - 1), difficulty = pref::levelDifficulty(*next - 1);
    // Only a better result replaces the stored stars. Below, a stored Hard likewise stays as it
    // is.
    if (const int earned = GameManager::of(game.scene)->stars(); earned > prefs.getInt(stars))
        prefs.setInt(stars, earned);
    if (last == Record::Difficulty && prefs.getString(difficulty) != "Hard")
        prefs.setString(difficulty, std::string(enumName(game.shared<KVT_Settings>().urovenSl)));
}

bool isCar(const Collider& collider) { return isPlayers(collider) || belongsTo(collider, "Opponent"); }

void playSoundOf(const Node& node) {
    if (const Ref<AudioSource> sound = node.get<AudioSource>()) sound->play();
}

}  // namespace

void FinishEnter::enter(Collider& other) {
    if (isCar(other) && claimEnding(game())) start(finish(isPlayers(other)));
}

void FinishEnter::Hack(int stars) {
    if (!claimEnding(game())) return;
    // The stars must be awarded before finish starts, since SetLevC compares the manager's count
    // with the save.
    if (stars != 0) GameManager::of(scene())->awardAllStars();
    start(finish(true));
}

Sequence FinishEnter::finish(bool won) {
    stopLevelTimers(scene());
    playSoundOf(node());
    if (won) {
        playFinishMusic(game());
        SetLevC();
    }
    removeControls(scene());
    killPlayerEngine(game());
    // Turns on the hold in onLateUpdate, which then works through the waits below.
    finished = true;
    co_await seconds(0.5f);
    circleCamera(scene());
    co_await seconds(0.5f);
    clearRewardNotice(game());
    if (interstitialsWanted(game())) {
        co_await seconds(0.5f);
        requestInterstitial(game(), true);
    }
    co_await seconds(0.5f);
    // The canvas comes 1.5 seconds after the finish, or 2 seconds when an interstitial is wanted.
    scene().instantiate(won ? "CanvasFinish" : "CanvasLost");
    co_await seconds(0.1f);
    showBonusLine(game());
}

void FinishEnter::onLateUpdate() {
    if (finished) holdPlayerCar(game());
}

void FinishEnter::SetLevC() { recordFinish(game(), Record::Difficulty); }

void FinishEnter::RewardUser() { rewardUser(game()); }

void FinishEnterCarChase::SetLevC() {
    playSoundOf(node());
    playFinishMusic(game());
    recordFinish(game(), Record::Stars);
}

void FinishTyaga::onTriggerEnter(Collider& other) {
    if (isCar(other) && claimEnding(game())) start(finish(isPlayers(other)));
}

Sequence FinishTyaga::finish(bool won) {
    removeControls(scene());
    // The list is made before the waits, and a car may be gone after them, so each one is tested
    // again before use.
    const auto cars = scene().findAll<KVT_CarControllerV3>();
    co_await seconds(0.5f);
    for (const auto& car : cars)
        if (car) car->brakeInput = 0.01f;
    co_await seconds(1);
    for (const auto& car : cars)
        if (car) {
            car->canControl = false;
            car->brakeInput = 1;
        }
    scene().instantiate(won ? "UIRootEndLevelRaceDRAG" : "CanvasLost");
    // The stars too, which the turret level asks of every level before it; but a pull shows no difficulty.
    if (won) recordFinish(game(), Record::Stars);
}

void checkCollider::onTriggerEnter(Collider& other) {
    // Several of a car's colliders may come in at the same step.
    if (isPlayers(other) && node().get<Collider>()->enabled()) start(collect());
}

Sequence checkCollider::collect() {
    arm(false);
    GameManager::of(scene())->CheckCheckpoints();
    // With kolvoToCkeck at 3, the first two passes bring the star back after 10.5 seconds, and the
    // third leaves it disarmed.
    checkeded = ++kolch >= kolvoToCkeck;
    playSoundOf(node());
    co_await seconds(0.5f);
    scene().instantiate("CanvasCheckpointComplete");
    if (checkeded) co_return;
    co_await seconds(10);
    arm(true);
}

void checkCollider::arm(bool armed) {
    node().get<Collider>()->setEnabled(armed);
    if (model) model->setActive(armed);
}

void TriggerRoadOff::onTriggerExit(Collider&) {
    // Entering colliders count up and leaving ones count down, so a car with two colliders inside
    // loses the level only when the second is out.
    if (--exited <= 0 && claimEnding(game())) start(fail());
}

Sequence TriggerRoadOff::fail() {
    finished = true;
    stopLevelTimers(scene());
    removeControls(scene());
    killPlayerEngine(game());
    co_await seconds(0.2f);
    circleCamera(scene());
    fadeMusic(game());
    co_await seconds(0.5f);
    scene().instantiate("CanvasTriggerRoadOFF");
}

void TriggerRoadOff::onLateUpdate() {
    if (finished) holdPlayerCar(game());
}

void RestartLev::onTriggerEnter(Collider& other) {
    // Only the player's colliders restart the level, and the changingScene test keeps a second one
    // from loading it again.
    if (isPlayers(other) && !changingScene(game())) game().loadScene(scene().name());
}

void ChangeStartFinish::onTriggerEnter(Collider&) {
    // Whatever enters makes the swap, and a repeat changes nothing.
    finish->setActive(true);
    start->setActive(false);
}

}  // namespace vesk
