#pragma once

#include "engine/scene/node.h"

namespace vesk::Ombra {

class TerrainSystem;

/// Stands in for the editing tools of a terrain system: it gives an empty one the default layers and a first
/// tile, and its buttons regenerate the tiles or add one beside them.
class TerrainTools final : public Component {
public:
    Ref<TerrainSystem> system;

    COMPONENT(TerrainTools, FIELDS(system), OPERATIONS(Regenerate, AddNeighbour))

    void Regenerate();
    void AddNeighbour();

private:
    void onStart() override;
};

}  // namespace vesk::Ombra
