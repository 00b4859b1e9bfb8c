/*
 * Starts generation when a terrain system holds no tiles, and passes later requests on, a new
 * neighbour only while nothing is being generated.
 */
#include "game/world/terrain_tools.h"

#include "game/world/terrain_system.h"

namespace vesk::Ombra {

void TerrainTools::onStart() {
    if (!system || !system->IsEmpty()) return;
    if (system->layers.empty()) system->SetupDefaultLayers();
    system->Regenerate();
}

void TerrainTools::Regenerate() { system->Regenerate(); }

void TerrainTools::AddNeighbour() {
    if (system->generating()) return;
    const std::vector<GridCoords> free = system->GetExtensionPossibility();
    // Beside (0, 0) alone, this is (-1, 0).
    if (!free.empty()) system->GenerateTile(free.front());
}

}  // namespace vesk::Ombra
