#pragma once

#include "ombra/ground_cover.h"

namespace vesk::ombra {

enum class Preset { scene = OMBRA_SCENE_PRESET, engine = OMBRA_ENGINE_PRESET };

/// Makes the items of any tile. It never changes and keeps no tile, so any number of threads may use it.
class World {
public:
    explicit World(Definition definition);
    World(const World&) = delete;

    std::vector<Tile> tiles(const FirstPersonView& view) const {
        return tilesInView(definition_, relief_, view);
    }
    std::vector<Tile> tiles(const ZoneView& view) const { return tilesInZone(definition_, view); }

    /// Starts the names of this world's items, so that a collector can go from one world to another.
    const std::string& name() const { return name_; }
    std::string nameOf(const Tile& tile) const { return name_ + ":ground" + tile.name(); }
    /// Roughly what one tile's items take.
    double bytesPerTile(Preset preset) const;

    Bundle sharedItems(Preset preset) const;
    Bundle tileItems(const Tile& tile, Preset preset, const HeightCache& cache) const;

private:
    std::string layerTextureName(std::size_t layer) const;
    void addTerrain(const HeightGrid& grid, const HeightCache& cache, Bundle& bundle) const;

    Definition definition_;
    Relief relief_;
    GroundCover cover_;
    std::string name_;
};

}  // namespace vesk::ombra
