/*
 * Adds the world's component types to a game's registry in one call; a further type needs its
 * header above and its name in the list.
 */
#include "game/world/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/world/real_time_world.h"
#include "game/world/terrain_system.h"
#include "game/world/terrain_tools.h"
#include "game/world/world_flight.h"

namespace vesk {

void registerWorld(Game& game) {
    game.registry()
        .add<Ombra::RealTimeWorld, Ombra::TerrainSystem, Ombra::WorldTerrain, Ombra::WorldFlight,
             Ombra::TerrainTools>();
}

}  // namespace vesk
