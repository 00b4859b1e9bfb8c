/*
 * Changes the controls, cameras, cars and clocks of a scene as a level ends, finding what it acts
 * on by component, tag or name at each call. The functions keep no state of their own:
 * `ensureControls` and `circleWreck` look at the scene first, so a second call adds no second
 * copy.
 */
#include "game/vehicle/controller/endings.h"

#include "game/common/level_rules.h"
#include "game/common/outcome.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

void removeControls(Scene& scene) {
    for (const Ref<Node>& controls : scene.findAllTagged("UIUPR")) controls->destroy();
}

void ensureControls(Game& game) {
    if (!decided(game) && !game.scene.find<CarDashboard>()) game.scene.instantiate("KVTCanvasUPR");
}

void showGaugesOnly(Scene& scene) {
    if (const auto dashboard = scene.find<CarDashboard>())
        dashboard->displayType = CarDashboard::DisplayType::tachoOnly;
}

void killPlayerEngine(Game& game) {
    if (const auto car = KVT_SceneManager::Instance(game).activePlayerVehicle) car->KillEngine();
}

// Kill the engine too if the car must stay put: with it running, `chooseDirection` can take a full
// brake at a standstill as a wish to reverse.
void holdPlayerCar(Game& game) {
    const auto car = KVT_SceneManager::Instance(game).activePlayerVehicle;
    if (!car) return;
    car->brakeTorque = 30000;
    car->brakeInput = 1;
}

void circleCamera(Scene& scene) {
    if (const Ref<Node> camera = scene.findTagged("PlayerCamera")) camera->send("SetToCinematic");
}

void circleWreck(Node& car) {
    Scene& scene = car.scene();
    if (const Ref<Node> own = scene.findTagged("PlayerCamera")) {
        own->trySend("RemoveTarget");
        own->setActive(false);
    }
    // A copy is named for its template, with "(Clone)" after it.
    if (!scene.findNamed("waterEnterCamera(Clone)"))
        scene.instantiate("waterEnterCamera", {.position = car.position()});
}

void freezeCars(Scene& scene) {
    for (const auto& car : scene.findAll<KVT_CarControllerV3>()) {
        car->KillEngine();
        // A kinematic body ignores forces and gravity, so a car in mid-air stays there as well.
        car->rigid->isKinematic = true;
    }
}

void stopLevelTimers(Scene& scene) {
    for (const auto& timer : scene.findAll<LevelClock>()) timer->timerState = LevelClock::State::Disabled;
}

}  // namespace vesk
