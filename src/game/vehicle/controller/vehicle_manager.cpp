/*
 * Keeps track of the cars in a scene and of which one the player drives, and ties the camera,
 * dashboard and recorder to it. Cars and cameras announce themselves through shared events,
 * connected while this is enabled. `onUpdate` then passes the active car on each frame and reads
 * the keys for recording, playback and slow motion.
 */
#include "game/vehicle/controller/vehicle_manager.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/common/xr_compat.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

KVT_SceneManager& KVT_SceneManager::Instance(Game& game) {
    const auto found = game.scene.find<KVT_SceneManager>();
    return found ? *found : game.scene.create("_KVTSceneManager").add<KVT_SceneManager>();
}

void KVT_SceneManager::onCreate() {
    // `onUpdate` and `readKeys` use the recorder unchecked, so it has to exist from here on.
    recorder = node().getOrAdd<KVT_Recorder>();
    activePlayerCamera = scene().find<CarCamera>();
    XRCompat::SetEnabled(game().shared<Device>(), game().shared<KVT_Settings>().useVR);
}

void KVT_SceneManager::onEnable() {
    const auto forget = [this](KVT_CarControllerV3& car) { std::erase(allVehicles, Ref(car)); };
    const auto note = [this](KVT_CarControllerV3& car) {
        // A car that is announced twice is still listed once.
        if (std::ranges::count(allVehicles, Ref(car)) == 0) allVehicles.emplace_back(car);
    };
    CarEvents& events = game().shared<CarEvents>();
    events.OnKVTPlayerSpawned.connect(*this, [this, note](KVT_CarControllerV3& car) {
        note(car);
        // While the flag is set, each player car that spawns takes over from the one before.
        if (registerFirstVehicleAsPlayer) RegisterPlayer(car);
    });
    events.OnKVTAISpawned.connect(*this, note);
    events.OnKVTPlayerDestroyed.connect(*this, forget);
    events.OnKVTAIDestroyed.connect(*this, forget);
    game().shared<CameraEvents>().OnHVNCameraSpawned.connect(
        *this, [this](CarCamera& camera) { activePlayerCamera = camera; });
}

void KVT_SceneManager::onDisable() {
    CarEvents& events = game().shared<CarEvents>();
    for (auto* event : {&events.OnKVTPlayerSpawned, &events.OnKVTAISpawned, &events.OnKVTPlayerDestroyed,
                        &events.OnKVTAIDestroyed})
        event->disconnect(*this);
    game().shared<CameraEvents>().OnHVNCameraSpawned.disconnect(*this);
    // Otherwise the game would stay slow if this were disabled with the key held, as no later
    // update would see it released.
    setSlowMotion(false);
}

// An argument left out keeps the car's present state, which is not the same as passing false. The
// camera is optional too.
void KVT_SceneManager::RegisterPlayer(KVT_CarControllerV3& car, std::optional<bool> controllable,
                                      std::optional<bool> engineOn) {
    activePlayerVehicle = car;
    if (controllable) car.canControl = *controllable;
    if (engineOn) car.SetEngine(*engineOn);
    if (activePlayerCamera) activePlayerCamera->SetTarget(car);
}

void KVT_SceneManager::SetToTPS() {
    if (activePlayerCamera) activePlayerCamera->SetToTPS();
}

void KVT_SceneManager::SetToFPS() {
    if (activePlayerCamera) activePlayerCamera->SetToFPS();
}

void KVT_SceneManager::ChangeCamera() {
    if (activePlayerCamera) activePlayerCamera->ChangeCamera();
}

void KVT_SceneManager::onUpdate() {
    // Compares the car of the last frame with the present one, so several changes within a frame
    // raise one call, and losing the car counts as a change.
    if (std::exchange(lastActivePlayerVehicle_, activePlayerVehicle) != activePlayerVehicle)
        OnVehicleChanged();
    if (!activePlayerCanvas) activePlayerCanvas = scene().find<CarDashboard>();
    if (disableUIWhenNoPlayerVehicle && activePlayerCanvas) {
        using enum CarDashboard::DisplayType;
        auto& shown = activePlayerCanvas->displayType;
        // `Customization` is kept while the car is live, but once the display has gone `Off` it
        // comes back as `Full`.
        shown = !activePlayerVehicle || !activePlayerVehicle->live() ? Off
                : shown == Customization                             ? shown
                                                                     : Full;
    }
    recorder->carController = activePlayerVehicle;
    readKeys();
}

void KVT_SceneManager::readKeys() {
    const Input& input = game().shared<Input>();
    const KVT_Settings& keys = game().shared<KVT_Settings>();
    if (input.pressed(keys.recordKB)) recorder->Record();
    if (input.pressed(keys.playbackKB)) recorder->Play();
    setSlowMotion(input.held(keys.slowMotionKB));
}

void KVT_SceneManager::setSlowMotion(bool on) {
    // A pause stays a pause, whether it came before the key or while it was held.
    const float slow = game().shared<KVT_Settings>().slowMotionScale;
    float& scale = clock().timeScale;
    // Called every frame, but the old scale is saved only when time runs faster than `slow`, so a
    // held key does not save the slowed scale over it. With a `slow` of 0.3, a scale of 1 is saved
    // once and a paused 0 is left alone.
    if (on && scale > slow) orgTimeScale_ = std::exchange(scale, slow);
    if (on || !orgTimeScale_) return;
    // Restored only if the scale is still the one set here. If something else changed it
    // meanwhile, that value stays and the saved one is dropped.
    if (scale == slow) scale = *orgTimeScale_;
    orgTimeScale_ = {};
}

}  // namespace vesk
