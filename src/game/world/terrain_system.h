#pragma once

#include <optional>
#include <set>

#include "engine/render/material.h"
#include "engine/render/terrain.h"
#include "game/world/collector.h"

namespace vesk::Ombra {

class TerrainSystem;

/// A tile's place in the grid, in tiles along x and y of the generator.
struct GridCoords {
    int x = 0, y = 0;
    auto operator<=>(const GridCoords&) const = default;
};

/// Marks a terrain tile with its place, and tells its system when it is destroyed.
class WorldTerrain final : public Component {
public:
    Ref<TerrainSystem> terrainSystem;
    GridCoords coords;

    COMPONENT(WorldTerrain, FIELDS())

private:
    void onDestroy() override;
};

/// The tiles of the terrain systems of scenes that were left, which come back with their scene.
struct KeptTiles {
    struct Tile {
        GridCoords coords;
        Asset<TerrainData> data;
        Vec3 position;
    };
    std::map<std::string, std::vector<Tile>> bySystem;  ///< by the scene's name and the system's path
};

/// Generates a grid of square terrain tiles under its node, one zone of the world at a time, from a world
/// that its settings define: Perlin heights, biomes if wanted, and a layer of ground for each of `layers`.
class TerrainSystem final : public Component {
public:
    struct Layer {
        std::string name;
        Serialization::DistributionParams distribParams;
        Color color;
        Serialization::ShaderDef shader;
        bool toRemove = false, addAfter = false;  ///< for the editing tools
        int posChange = 0;
        RECORD(Layer, FIELDS(name, distribParams, color, shader, toRemove, addAfter, posChange))
    };

    Asset<Material> materialTemplate;
    int resolution = 2049;  ///< height samples along a tile's side
    int octavesCount = 9;
    float persistence = 0.45f;
    float frequency = 4;
    float tileWidth = 2000;  ///< metres
    float minAltitude = 0, maxAltitude = 1000;
    bool useBiomes = false;
    double biomeDensity = 1;
    double limitBrightness = 4;
    unsigned distributionResolution = 257;
    std::vector<Layer> layers;

    COMPONENT(TerrainSystem,
              FIELDS(materialTemplate, resolution, octavesCount, persistence, frequency, tileWidth,
                     minAltitude, maxAltitude, useBiomes, biomeDensity, limitBrightness,
                     distributionResolution, layers),
              OPERATIONS(SetupDefaultLayers, Regenerate))

    bool generating() const { return !_generatingCoords.empty(); }
    const std::set<GridCoords>& generatingCoords() const { return _generatingCoords; }
    const std::map<GridCoords, Ref<Terrain>>& terrains() const { return _terrains; }

    void InitWorld(bool vulkan);
    void SetupDefaultLayers();
    bool IsEmpty() const { return _terrains.empty(); }
    void Regenerate();
    /// `done` follows once the tile stands, or has failed.
    void GenerateTile(GridCoords tileCoords, std::function<void()> done = {});
    std::vector<GridCoords> GetExtensionPossibility() const;
    void AddTerrains(const Collector& collector, bool removeOld);
    void DeleteTerrain(GridCoords coords);
    void UpdateNeighbours();
    void OnTerrainDeleted(GridCoords coords);
    void ReconnectGeneratedTerrains();

private:
    void onEnable() override;
    void onDestroy() override;
    std::string keptName() const;
    Node& newTile(GridCoords coords);
    void finishTile(Node& tile, GridCoords coords, Asset<TerrainData> data);
    void generateInTurn(std::vector<GridCoords> coords, std::size_t next);
    void addTile(GridCoords coords, Handle handle, const Collector& collector);

    std::map<GridCoords, Ref<Node>> _terrainGOs;
    std::map<GridCoords, Ref<Terrain>> _terrains;
    std::string _cacheLocation;  ///< in the user's cache folder
    std::set<GridCoords> _generatingCoords;
    std::optional<World> _world;
};

}  // namespace vesk::Ombra
