/*
 * Adds the components of the endless road, its obstacles and its pause and start controls to the
 * game's registry.
 */
#include "game/minigames/lanes/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/lanes/lane_road.h"
#include "game/minigames/lanes/road_props.h"

namespace vesk {

void registerLanes(Game& game) {
    game.registry()
        .add<GameController, Mover, PlayerController, Boundry, LookAt, StressReceiverMG1, TapToPlay,
             playBtnMG1, RoadsideLoop>();
}

}  // namespace vesk
