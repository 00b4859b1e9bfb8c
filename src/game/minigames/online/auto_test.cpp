/*
 * Runs one online race with no player at the controls. The launcher system makes a single node
 * that outlives scene changes, and the component on it loads the race scene, polls until there is
 * a manager and the room is joined, spawns the car through that manager, and from then on only
 * logs. The waits count real time.
 */
#include "game/minigames/online/auto_test.h"

#include "engine/core/enum_names.h"
#include "engine/platform/room_client.h"
#include "game/common/scene_change.h"
#include "game/minigames/online/online_manager.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

Sequence AutoTestOnline::run() {
    log().info("[AutoTest] загружаю miniGame6, машина {}", carNumber);
    co_await realSeconds(2);
    game().loadScene(scenes::miniGame(6));
    co_await realSeconds(2);
    RoomClient& rooms = game().shared<RoomClient>();
    Ref<GameManagerOnline> manager;
    // Only the half-second naps are counted, so a deadline of 90 allows 180 tries. The manager is
    // looked up anew on each one, as the scene may not hold it yet.
    for (float waited = 0; waited < deadline; waited += 0.5f) {
        manager = scene().find<GameManagerOnline>();
        if (manager && rooms.inRoom()) break;
        co_await realSeconds(0.5f);
    }
    // Tested again because the loop also ends by running out of tries.
    if (!manager || !rooms.inRoom()) {
        log().info("[AutoTest] в комнату попасть не удалось");
        co_return;
    }
    log().info("[AutoTest] комната {}, игроков {} — спавню машину", rooms.roomName(),
               rooms.playerList().size());
    manager->Spawn(carNumber);
    Sequence reporting = logProgress();
    co_await reporting;
}

Sequence AutoTestOnline::logProgress() {
    RoomClient& rooms = game().shared<RoomClient>();
    for (;;) {
        co_await realSeconds(5);
        log().info("[AutoTest] игроков={} машин={} экранОжидания={} состояние={}", rooms.playerList().size(),
                   scene().findAll<KVT_CarControllerV3>().size(),
                   static_cast<bool>(scene().find<CountDown>()), enumName(rooms.state()));
    }
}

void AutoTestOnlineLauncher::beginFrame() {
    if (launched_) return;
    launched_ = true;
    Node& node = game_.scene.create("AutoTestOnline");
    // The node must outlast the scene change that run() itself asks for.
    node.keepAcrossScenes();
    node.add<AutoTestOnline>([&](AutoTestOnline& test) {
        if (!game_.options.autoOnlineCar.empty()) test.carNumber = game_.options.autoOnlineCar;
    });
}

}  // namespace vesk
