/*
 * Runs the start lights and releases the cars at the "go". One sequence shows the lights in turn,
 * then opens the controls, sets the level's canStartNow and hands control to the cars it found
 * when it began. Meanwhile each frame checks whether the level has been decided, which ends the
 * count early.
 */
#include "game/career/level/start_lights.h"

#include "engine/audio/audio_source.h"
#include "game/career/level/level_manager.h"
#include "game/career/level/pause.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

void ActivateSvetoforr::onStart() {
    if (randomPace) {
        i = random().range(1.f, 2.f);
        i2 = random().range(1.f, 2.f);
    }
    // Spelled out because the member called start, the "go" light, hides the function.
    Component::start(countDown());
}

void ActivateSvetoforr::onUpdate() {
    // A level decided during the count, as by the developer panel's instant win, gets no "go".
    if (!decided(game())) return;
    stopSequences();
    node().destroy();
}

Sequence ActivateSvetoforr::countDown() {
    // The cars are gathered before the first wait, so they must be spawned by then. One that is
    // gone by the "go" is skipped below.
    const auto cars = scene().findAll<KVT_CarControllerV3>();
    co_await seconds(1.5f);
    show(*c3);
    // At the fixed pace of 1 s the "go" comes after 1.5 + 1 + 1 + 1 = 4.5 s; at a random pace,
    // after 4.5 to 7.5 s.
    co_await seconds(i);
    show(*c2);
    co_await seconds(i);
    show(*c1);
    co_await seconds(i2);

    AudioSource& beep = *node().get<AudioSource>();
    // Set before show(), which plays this same source.
    beep.pitch = 0.8f;
    beep.volume = 1;
    show(*start);
    openControls();
    GameManager::of(scene())->canStartNow = true;
    if (const auto player = scene().findTagged<KVT_CarControllerV3>("Player"))
        KVT_SceneManager::Instance(game()).activePlayerVehicle = player;
    for (const auto& car : cars)
        if (car) car->canControl = true;
    // This must follow the loop: holdForPause does nothing for a car without control. Taking the
    // car back now also records the hold, so that continuing returns it.
    if (levelPaused(scene())) holdForPause(game());
    node().destroyAfter(2);
}

void ActivateSvetoforr::show(Node& light) {
    node().get<AudioSource>()->play();
    for (const Ref<Node>& each : {c3, c2, c1, start}) each->setActive(each.get() == &light);
}

void ActivateSvetoforr::openControls() {
    // Under the options screen the controls stay away; resumeDriving brings them in when the
    // player continues.
    if (levelPaused(scene())) return;
    ensureControls(game());
    if (const auto dashboard = scene().find<CarDashboard>())
        dashboard->displayType = CarDashboard::DisplayType::Full;
}

}  // namespace vesk
