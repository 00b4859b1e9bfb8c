/*
 * Registers the online race's component types with the game, and asks for the unattended test's
 * launcher only in a debug build whose options want it.
 */
#include "game/minigames/online/components.h"

#include "engine/scene/registry.h"
#include "game/minigames/online/auto_test.h"
#include "game/minigames/online/car_stream.h"
#include "game/minigames/online/drag_finishes.h"
#include "game/minigames/online/online_manager.h"

namespace vesk {

void registerOnline(Game& game) {
    Registry& registry = game.registry();
    registry.add<GameManagerOnline, CountDown, RemoveRestart, RemoveWaitingOpponent, AutoTestOnline>();
    registry.add<PhotonView, PhotonNetworkScene, KVT_PhotonNetwork>();
    registry.add<FinishDragOnline, finishedTrueOnline, FinishEnterMG6ofl>();
    if (debugBuild && game.options.autoOnline) game.shared<AutoTestOnlineLauncher>();
}

}  // namespace vesk
