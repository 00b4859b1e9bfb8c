/*
 * Runs a race from the countdown through pauses, knockouts and respawns to the rewards, and makes
 * the ghost vehicle. Countdown() leads to go() and StartRace(), which hands over control and sets
 * raceStarted; respawns and timed eliminations wait for that flag. EndRace() sets raceCompleted,
 * which stops pausing and eliminations. State changes pass through SwitchRaceState() so that the
 * screens follow, and most helpers find the screens, ranking or replay in the scene and do without
 * them if absent.
 */
#include "game/racingkit/manager/race_manager.h"

#include "engine/audio/mixer.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/layers.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/cameras/camera_manager.h"
#include "game/racingkit/race/circuit.h"
#include "game/racingkit/race/player_data.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/player_control.h"
#include "game/racingkit/racers/ranking.h"
#include "game/racingkit/racers/statistics.h"
#include "game/racingkit/replay/ghost.h"
#include "game/racingkit/replay/replay.h"
#include "game/racingkit/ui/race_screens.h"
#include "game/vehicle/controller/car.h"

namespace vesk::NOVK {
namespace {

constexpr float resultsDelay = 3;  // seconds

int passThroughLayer(Resources& resources) { return layerNamed(resources, "IgnoreCollision"); }

struct KnockoutWords {
    const char *title, *reason, *phrase;
};

// Any type other than the two tested counts as running out of time. Each phrase starts with a
// space because it is appended to the racer's name.
KnockoutWords knockoutWords(RaceType type) {
    if (type == RaceType::Elimination)
        return {"ELIMINATED", "You were eliminated from the race.", " eliminated."};
    if (type == RaceType::LapKnockout)
        return {"KNOCKED OUT", "You were knocked out of the race.", " knocked out."};
    return {"TIMED OUT", "You ran out of time.", " timed out."};
}

}  // namespace

void RaceManager::SwitchRaceState(RaceState state) {
    _raceState = state;
    if (const auto screens = scene().find<RaceUI>()) screens->UpdateUIPanels();
}

void RaceManager::announce(const std::string& info, float seconds) const {
    if (const auto screens = scene().find<RaceUI>(); screens && showRaceInfoMessages)
        screens->ShowRaceInfo(info, seconds, {});
}

void RaceManager::showDrift(const std::string& verdict, Color color) const {
    if (const auto screens = scene().find<RaceUI>()) screens->ShowDriftRaceInfo(verdict, color);
}

bool RaceManager::replaying() const {
    const auto replay = scene().find<ReplayManager>();
    return replay && replay->replayState == ReplayManager::ReplayState::Playing;
}

void RaceManager::showCountdown(const std::string& text) const {
    if (const auto screens = scene().find<RaceUI>()) screens->SetCountDownText(text);
}

Sequence RaceManager::Countdown(float delay) {
    // Only a race still on its grid may count down. The switch to Racing below happens before the
    // first wait, so a second call ends here.
    if (_raceType == RaceType::TimeTrial || _raceState != RaceState::StartingGrid || !playerCar) co_return;
    SwitchRaceState(RaceState::Racing);
    if (const auto cameras = scene().find<CameraManager>()) cameras->ActivatePlayerCamera();
    cueMusic(scene(), SoundManager::MusicStart::BeforeCountdown);
    // With a delay of 2 and countdownFrom at 3, the 3 appears after 3 s and the start follows 3 s
    // later.
    co_await seconds(delay + 1);
    for (int number = countdownFrom; number > 0; --number) {
        showCountdown(std::to_string(number));
        playSignal(scene(), &SoundManager::DefaultSounds::countdownSound);
        co_await seconds(1);
    }
    go();
}

void RaceManager::go() {
    showCountdown("GO!");
    playSignal(scene(), &SoundManager::DefaultSounds::startRaceSound);
    StartRace();
    // Clears the text a second later without holding up the race.
    after(1, [this] { showCountdown(""); });
}

void RaceManager::StartRace() {
    const auto racers = scene().findAll<Statistics>();
    for (const auto& racer : racers) AnyVehicle(racer->node()).setControllable(true);
    if (const auto replay = node().get<ReplayManager>(); replay && enableReplay)
        replay->GetRacersAndStartRecording(racers);
    // A time trial has had no countdown.
    if (_raceType == RaceType::TimeTrial) cueMusic(scene(), SoundManager::MusicStart::BeforeCountdown);
    // A time trial gets both cues, one straight after the other.
    cueMusic(scene(), SoundManager::MusicStart::AfterCountdown);
    raceStarted = true;
}

void RaceManager::PauseRace() {
    // A finished race can't be paused, nor one still on its grid; during the countdown the state
    // is already Racing, so pausing works.
    if (raceCompleted || _raceState == RaceState::StartingGrid) return;
    const bool pausing = _raceState != RaceState::Paused;
    SwitchRaceState(pausing ? RaceState::Paused : RaceState::Racing);
    holdTime(pausing);
}

void RaceManager::holdTime(bool paused) {
    // A time scale of 0 makes dt() 0, which also holds the elimination counter.
    clock().timeScale = paused ? 0 : 1;
    if (paused)
        game().shared<Mixer>().volume = 0;
    else
        SoundManager::SetVolume(game());
}

// The clock and the mixer are not this component's own, so leaving in the middle of a pause or
// replay would otherwise leave time altered and the sound off.
void RaceManager::onDestroy() {
    if (_raceState == RaceState::Paused || _raceState == RaceState::Replay) holdTime(false);
}

void RaceManager::onUpdate() {
    const bool over = raceCompleted || _raceState == RaceState::Complete || _raceState == RaceState::Replay;
    // The subtraction stands last, so the counter runs only in an elimination race that has
    // started and is not over.
    if (_raceType != RaceType::Elimination || !raceStarted || over || (eliminationCounter -= dt()) > 0)
        return;
    eliminationCounter = eliminationTime;
    const auto ranking = scene().find<RankManager>();
    if (!ranking) return;
    // With two racers left, this removes the last one and refreshes the count to 1; the next line
    // then finishes the race if the one remaining is the player.
    if (ranking->currentRacers > 1) KnockoutRacer(*GetLastPlace());
    if (ranking->currentRacers == 1 && isPlayer(GetLastPlace()->node())) GetLastPlace()->FinishRace();
}

Ref<Statistics> RaceManager::GetLastPlace() const {
    const auto ranking = scene().find<RankManager>();
    // Ranks count from 0, so with five racers still running the last place is entry 4. Callers
    // must expect null when nobody is left or there is no ranking.
    return ranking && ranking->currentRacers > 0 ? ranking->racerRanks[ranking->currentRacers - 1].racer
                                                 : nullptr;
}

void RaceManager::KnockoutRacer(Statistics& racer) {
    // A racer who has crossed the line keeps the result.
    if (racer.finishedRace) return;
    racer.knockedOut = true;
    const KnockoutWords words = knockoutWords(_raceType);
    if (isPlayer(racer.node())) {
        SwitchRaceState(RaceState::KnockedOut);
        // The computer takes over the player's vehicle, which stays on the track.
        racer.AIMode();
        if (const auto screens = scene().find<RaceUI>()) screens->SetFailRace(words.title, words.reason);
        stopRecording();
    }
    announce(racer.racerDetails.racerName + words.phrase, 2);
    // The vehicle remains in the scene, so its parts move to a layer meant to let the others
    // through.
    ChangeLayer(racer.node(), passThroughLayer(resources()));
    // Has to follow the setting of knockedOut, and onUpdate() reads the new count right after this
    // call.
    if (const auto ranking = scene().find<RankManager>()) ranking->RefreshRacerCount();
}

void RaceManager::RespawnRacer(Statistics& racer, const Node& place, float ignoreCollisionTime) {
    if (!raceStarted) return;
    // Stops the body first, so that the old speed is not carried into the new place.
    racer.node().get<RigidBody>()->stop();
    // The extra 0.1 m keeps the vehicle from starting inside the ground.
    racer.node().setPose(place.position() + axis::up * 0.1f, place.rotation());
    ChangeLayer(racer.node(), passThroughLayer(resources()));
    // A second respawn restarts the span. With 3 s, respawns at 0 s and 2 s end it at 5 s; the
    // first timer would have ended it at 3 s.
    if (racer.passingThrough) racer.passingThrough->stop();
    racer.passingThrough = racer.after(ignoreCollisionTime, [&racer] {
        // Gives the parts the layer of the racer's own node again, but a racer knocked out
        // meanwhile stays on the pass-through layer.
        if (!racer.knockedOut) ChangeLayer(racer.node(), racer.node().layer);
    });
}

void RaceManager::ChangeLayer(Node& racer, int layer) {
    for (const Ref<Node>& part : nodesBelow(racer)) part->layer = layer;
}

// Switches off whichever of the three the node has, so it serves the player's vehicle and the
// opponents' alike.
void RaceManager::DisableRacerInput(Node& racer) const {
    if (const auto control = racer.get<PlayerControl>()) control->setEnabled(false);
    if (const auto driver = racer.get<OpponentControl>()) driver->setEnabled(false);
    if (const auto car = racer.get<KVT_CarControllerV3>()) car->canControl = false;
}

void RaceManager::EndRace(int rank) {
    if (const auto screens = scene().find<RaceUI>()) {
        screens->DisableRacePanelChildren();
        screens->SetFinishedText("RACE COMPLETED");
    }
    // Only the results wait for the delay. The flag, the rewards and the end of the recording
    // below take effect at once, so pausing is already blocked during these 3 s.
    after(resultsDelay, [this] {
        if (autoStartReplay) AutoStartReplay();
        SwitchRaceState(RaceState::Complete);
    });
    raceCompleted = true;
    CalculateRaceRewards(rank);
    stopRecording();
}

void RaceManager::CalculateRaceRewards(int position) {
    // Rank 1 takes entry 0. With three rewards, rank 4 gets nothing and the reward text is left
    // alone.
    if (position < 1 || position > std::ssize(raceRewards)) return;
    const RaceRewards& reward = raceRewards[position - 1];
    PlayerData& data = game().shared<PlayerData>();
    std::string currency;
    if (reward.currency > 0) {
        data.AddCurrency(reward.currency);
        currency = withThousands(reward.currency);
        log().info("Reward Currency : {}", reward.currency);
    }
    // Returns the key only when it is newly unlocked; an empty or already owned one gives an empty
    // text, so the screen does not announce it again.
    const auto unlock = [&](const std::string& key, std::string_view kind) -> std::string {
        if (key.empty() || prefs().has(key)) return "";
        data.Unlock(key);
        log().info("Reward {} : {}", kind, key);
        return key;
    };
    const std::string vehicle = unlock(reward.vehicleUnlock, "Vehicle"),
                      track = unlock(reward.trackUnlock, "Track");
    if (const auto screens = scene().find<RaceUI>()) screens->SetRewardText(currency, vehicle, track);
}

void RaceManager::stopRecording() const {
    if (const auto replay = scene().find<ReplayManager>()) replay->StopRecording();
}

void RaceManager::AutoStartReplay() {
    const auto replay = scene().find<ReplayManager>();
    // Without a recorded frame there is nothing to play.
    if (!replay || replay->TotalFrames < 1) return;
    if (const auto screens = scene().find<RaceUI>()) screens->ScreenFadeOut(0.5f);
    replay->play();
}

void RaceManager::lapGhost(Node& racer, bool bestLap) {
    const auto ghost = racer.get<GhostVehicle>();
    if (!enableGhostVehicle || !ghost) return;
    // A best lap is put into the cache, while any other lap brings the cached one back, so the
    // ghost drives the best lap.
    bestLap ? ghost->CacheValues() : ghost->UseCachedValues();
    CreateGhostVehicle(racer);
    // Must follow CreateGhostVehicle(), which copies the recorded state from this same component.
    ghost->ClearValues();
}

void RaceManager::CreateGhostVehicle(Node& racer) {
    // Keeps at most one ghost in the scene.
    if (activeGhostCar) activeGhostCar->destroy();
    Node& ghost = scene().instantiate(racer);
    activeGhostCar = ghost;
    ghost.setName("Ghost");
    // The copy carries the player's tag, and the cameras look for their target by that tag.
    ghost.setTag("Untagged");
    ChangeLayer(ghost, passThroughLayer(resources()));
    ChangeMaterial(ghost);
    // The copy also brings the racer's controls along, which would otherwise drive the ghost
    // together with the player.
    DisableRacerInput(ghost);
    ghost.get<GhostVehicle>()->vehicleState = racer.get<GhostVehicle>()->vehicleState;
    ghost.get<GhostVehicle>()->StartGhost();
}

void RaceManager::ChangeMaterial(Node& racer) const {
    for (const auto& renderer : racer.getAllInChildren<Renderer>()) {
        renderer->castShadows = false;
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            // A shared ghost material replaces the slot entirely; otherwise the vehicle's own
            // material is kept and made see-through.
            if (useGhostMaterial && ghostMaterial) {
                renderer->materials[slot] = ghostMaterial;
                continue;
            }
            Material& material = *renderer->material(slot);
            material.shader = ghostShader.value_or(Material::Shader::Lit);
            // Alpha blending is needed for ghostAlpha to show.
            material.blend = Material::Blend::Alpha;
            material.color.a = ghostAlpha;
        }
    }
}

}  // namespace vesk::NOVK
