/*
 * Generates square terrain tiles through a world built from the component's settings, and keeps
 * account of them by grid place. A request runs from GenerateTile, which has a collector gather
 * one zone, through AddTerrains, which finds each new terrain's place, to addTile, which reads the
 * data and makes the node and its components. Two maps, of nodes and of terrains, share the same
 * keys and are filled and emptied together, while a set of places tells what is still being
 * generated. A destroyed system leaves its tiles in a shared store for its successor.
 */
#include "game/world/terrain_system.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "game/world/terrains.h"
#include "game/world/util.h"

namespace vesk::Ombra {
namespace {

using namespace Serialization;

constexpr const char* cacheFolder = "world";  // within the user's cache folder
constexpr double zoneMargin = 0.05;           // of a tile's side: a zone covers the middle of its tile only

// The bands follow the field order of DistributionParams; threshold 0.05 and slopeFactor 0 are the
// same for every default layer.
TerrainSystem::Layer defaultLayer(const char* name, const char* shader, std::array<float, 12> bands,
                                  Color color) {
    const auto& [ha, hb, hc, hd, dha, dhb, dhc, dhd, hmin, hmax, dhmin, dhmax] = bands;
    return {name,
            {ha, hb, hc, hd, dha, dhb, dhc, dhd, hmin, hmax, dhmin, dhmax, 0.05f, 0},
            color,
            ShaderDef(shader)};
}

}  // namespace

// A tile destroyed from elsewhere takes itself out of the maps. The reference is null where the
// system has already let go of the tile.
void WorldTerrain::onDestroy() {
    if (terrainSystem) terrainSystem->OnTerrainDeleted(coords);
}

// An existing world means the system is set up, so enabling it again changes nothing.
void TerrainSystem::onEnable() {
    if (_world) return;
    InitWorld(false);
    // The tiles are the scene's own, so they come back when it is loaded again.
    auto& kept = game().shared<KeptTiles>().bySystem;
    if (const auto found = kept.find(keptName()); found != kept.end()) {
        for (KeptTiles::Tile& kept : found->second) {
            Node& tile = newTile(kept.coords);
            // TerrainData holds a size but no position, so the position was kept beside it.
            tile.setPosition(kept.position);
            finishTile(tile, kept.coords, std::move(kept.data));
        }
        // The data has been moved out of the entry, so it can serve only once.
        kept.erase(found);
    }
    ReconnectGeneratedTerrains();
    UpdateNeighbours();
}

// Hands over the data of each tile whose terrain still exists, so that a return to the scene needs
// no generating.
void TerrainSystem::onDestroy() {
    std::vector<KeptTiles::Tile> tiles;
    for (const auto& [coords, terrain] : _terrains) {
        if (!terrain) continue;
        tiles.push_back({coords, terrain->data, terrain->node().position()});
        // Its system no longer counts it.
        if (const Ref<WorldTerrain> marker = terrain->node().get<WorldTerrain>())
            marker->terrainSystem = nullptr;
    }
    if (!tiles.empty()) game().shared<KeptTiles>().bySystem[keptName()] = std::move(tiles);
}

// Must give the same text at destruction and at the next enabling: a system renamed or moved in
// between does not find its tiles.
std::string TerrainSystem::keptName() const { return scene().name() + ":" + node().path(); }

// Defines the world from the settings as they are now and replaces any earlier one; later changes
// to them take effect only when this runs again. The workers are written in the order they are
// pushed: heights, biomes if wanted, then texture.
void TerrainSystem::InitWorld(bool vulkan) {
    WorldDef definition;
    HeightmapGroundDef& ground = definition.ground;
    ground.terrainRes = resolution;
    ground.textureRes = 3;
    ground.minAltitude = minAltitude;
    ground.maxAltitude = maxAltitude;
    ground.tileSystem.maxLod = 0;
    ground.tileSystem.baseSize.x = ground.tileSystem.baseSize.y = tileWidth;

    auto perlin = std::make_shared<PerlinTerrainGeneratorDef>();
    perlin->maxOctaves = perlin->perlinInfo.octaves = octavesCount;
    perlin->perlinInfo.frequency = frequency;
    perlin->perlinInfo.persistence = persistence;
    ground.workers_list.push_back(perlin);
    if (useBiomes) {
        auto biomes = std::make_shared<CustomWorldRMModifierDef>();
        biomes->biomeDensity = biomeDensity;
        biomes->limitBrightness = limitBrightness;
        ground.workers_list.push_back(biomes);
    }
    auto texture = std::make_shared<MultilayerGroundTextureDef>();
    texture->distribResolution = distributionResolution;
    // Copying into the base type loses nothing, since the kinds differ only in `type`. The Vulkan
    // kind is given the layers' shaders, the other their plain colours.
    ITextureProviderDef provider = vulkan ? ITextureProviderDef(QelGroundTextureGeneratorDef())
                                          : ITextureProviderDef(GroundTextureGeneratorDef());
    for (const Layer& layer : layers) {
        texture->layers.push_back(layer.distribParams);
        if (vulkan)
            provider.layers.push_back(layer.shader);
        else
            provider.colors.push_back({layer.color.r, layer.color.g, layer.color.b, layer.color.a});
    }
    texture->texProvider = provider;
    ground.workers_list.push_back(texture);

    _world.emplace(Native::of(game()), definition);
    const std::filesystem::path cache = game().options.cacheFolder;
    _cacheLocation = cache.empty() ? "" : (cache / cacheFolder).string();
    _world->SetCacheLocation(_cacheLocation);
}

void TerrainSystem::SetupDefaultLayers() {
    layers.push_back(defaultLayer("rocks", "texture-rock.frag", {-1, 0, 1, 2, -1, 0, 1, 2, 0, 1, 0, 1},
                                  {0.3f, 0.3f, 0.3f, 1}));
    layers.push_back(defaultLayer("sand", "texture-sand.frag",
                                  {-1, 0, 0.4f, 0.45f, -1, 0, 0.4f, 0.6f, 0, 1, 0, 1},
                                  {0.75f, 0.7f, 0.6f, 1}));
    layers.push_back(defaultLayer("soil", "texture-soil.frag",
                                  {0.33f, 0.4f, 0.6f, 0.75f, -1, 0, 0.45f, 0.65f, 0, 0.85f, 0.25f, 0.85f},
                                  {0.13f, 0.09f, 0.06f, 1}));
    layers.push_back(defaultLayer("grass", "texture-grass.frag",
                                  {0.33f, 0.4f, 0.6f, 0.7f, -1, 0, 0.4f, 0.6f, 0, 1, 0.25f, 0.6f},
                                  {0.2f, 0.6f, 0.3f, 1}));
    layers.push_back(defaultLayer("snow", "texture-snow.frag",
                                  {0.65f, 0.8f, 1, 2, -1, 0, 0.5f, 0.7f, 0, 1, 0, 1},
                                  {0.95f, 0.95f, 0.96f, 1}));
}

// Makes the same places anew with the present settings, or (0, 0) if there were none. Does nothing
// while tiles are still being generated.
void TerrainSystem::Regenerate() {
    if (generating()) return;
    std::vector<GridCoords> coords;
    // The places are copied first, because DeleteTerrain erases from the map being walked.
    for (const auto& [place, terrain] : _terrains) coords.push_back(place);
    for (const GridCoords place : coords) DeleteTerrain(place);
    if (_world) {
        _world->Dispose();
        _world.reset();
        // The cache goes after its world is disposed and before the next one is given the same
        // location.
        if (!_cacheLocation.empty()) Util::DeleteTree(_cacheLocation);
    }
    InitWorld(false);
    if (coords.empty()) coords.push_back({0, 0});
    // All places are marked at once, so generating() stays true between one tile and the next.
    _generatingCoords.insert(coords.begin(), coords.end());
    generateInTurn(std::move(coords), 0);
}

// Each tile is started from the `done` of the one before, so one zone is collected at a time, and
// a failed tile does not end the chain.
void TerrainSystem::generateInTurn(std::vector<GridCoords> coords, std::size_t next) {
    if (next == coords.size()) return;
    const GridCoords place = coords[next];
    GenerateTile(place, [this, coords = std::move(coords), next]() mutable {
        generateInTurn(std::move(coords), next + 1);
    });
}

void TerrainSystem::GenerateTile(GridCoords c, std::function<void()> done) {
    if (!_world) InitWorld(false);
    _generatingCoords.insert(c);
    auto collector = std::make_shared<Collector>(game(), Collector::Preset::ENGINE);
    const double w = tileWidth, low = zoneMargin, high = 1 - zoneMargin;
    // With tiles 2000 m wide, place (1, 0) gives x from 2100 to 3900 and y from 100 to 1900, at
    // 2049 / 2000, about 1.02 samples a metre.
    const ZoneView zone{
        {(c.x + low) * w, (c.y + low) * w, minAltitude, (c.x + high) * w, (c.y + high) * w, maxAltitude},
        resolution / w};
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): InitWorld makes the world or throws
    collector->CollectZone(*this, *_world, zone, [this, c, collector, done](std::exception_ptr failure) {
        // A tile that fails says why and is given up, so that the next may come.
        _generatingCoords.erase(c);
        guard([&] {
            if (failure) std::rethrow_exception(failure);
            AddTerrains(*collector, false);
        });
        // The place is unmarked by now, so after the last tile `done` already sees generating() as
        // false.
        if (done) done();
    });
}

// Adds a tile for each new node that has a terrain, unless its place is taken: the tile there
// stays as it is. With `removeOld`, tiles at places not among the new nodes are deleted.
void TerrainSystem::AddTerrains(const Collector& collector, bool removeOld) {
    std::set<GridCoords> old;
    for (const auto& [place, terrain] : _terrains) old.insert(place);
    for (const std::string& name : collector.GetNewNodes()) {
        Handle handle = collector.GetTerrainHandle(collector.GetNode(name).Mesh);
        if (!handle) continue;
        const BBox b = collector.native().terrainGetBBox(handle);
        // The place comes from the terrain's own box: a corner at (2000, -4000) and a width of
        // 2000 give (1, -2).
        const double w = b.xmax - b.xmin;
        const GridCoords place{static_cast<int>(b.xmin / w), static_cast<int>(b.ymin / w)};
        if (!_terrains.contains(place)) addTile(place, handle, collector);
        old.erase(place);
    }
    if (removeOld)
        for (const GridCoords place : old) DeleteTerrain(place);
    UpdateNeighbours();
}

void TerrainSystem::addTile(GridCoords coords, Handle handle, const Collector& collector) {
    // The data is whole before the terrain and its collider first see it.
    auto data = std::make_shared<TerrainData>();
    Terrains::ReadTerrainData(*data, collector.native(), handle);
    Node& tile = newTile(coords);
    Terrains::UpdateTerrainBBox(tile, *data, collector.native().terrainGetBBox(handle));
    Terrains::ReadTerrainTextures(*data, handle, collector);
    finishTile(tile, coords, std::move(data));
}

Node& TerrainSystem::newTile(GridCoords coords) {
    return scene().create(fmt::format("Terrain ({}, {})", coords.x, coords.y), node());
}

// Shared by fresh and returning tiles. Terrain and collider hold the same data, and both maps gain
// the place together.
void TerrainSystem::finishTile(Node& tile, GridCoords coords, Asset<TerrainData> data) {
    tile.add<WorldTerrain>([&](WorldTerrain& marker) {
        marker.terrainSystem = this;
        marker.coords = coords;
    });
    Terrain& terrain = tile.add<Terrain>([&](Terrain& t) {
        t.data = data;
        if (materialTemplate) t.materials = {materialTemplate};
    });
    tile.add<TerrainCollider>([&](TerrainCollider& collider) { collider.data = data; });
    _terrainGOs[coords] = tile;
    _terrains[coords] = terrain;
}

void TerrainSystem::DeleteTerrain(GridCoords coords) {
    const auto found = _terrainGOs.find(coords);
    if (found == _terrainGOs.end()) return;
    if (found->second) {
        // Cleared before the node is destroyed, so that the marker does not report back; the maps
        // are emptied below instead.
        if (const Ref<WorldTerrain> marker = found->second->get<WorldTerrain>())
            marker->terrainSystem = nullptr;
        found->second->destroy();
    }
    OnTerrainDeleted(coords);
}

void TerrainSystem::OnTerrainDeleted(GridCoords coords) {
    _terrainGOs.erase(coords);
    _terrains.erase(coords);
}

// Links are set anew for all tiles, in the order -x, +y, +x, -y, with an empty reference where no
// tile stands.
void TerrainSystem::UpdateNeighbours() {
    const auto at = [&](int x, int y) {
        const auto found = _terrains.find({x, y});
        return found == _terrains.end() ? Ref<Terrain>() : found->second;
    };
    for (const auto& [c, terrain] : _terrains)
        if (terrain)
            terrain->setNeighbors(at(c.x - 1, c.y), at(c.x, c.y + 1), at(c.x + 1, c.y), at(c.x, c.y - 1));
}

// Lists the free places beside existing tiles. One that touches several tiles appears once for
// each: (0, 0) and (1, 1) give (1, 0) and (0, 1) twice. Without tiles the list is empty.
std::vector<GridCoords> TerrainSystem::GetExtensionPossibility() const {
    std::vector<GridCoords> free;
    for (const auto& [c, terrain] : _terrains)
        for (const GridCoords next :
             {GridCoords{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}})
            if (!_terrains.contains(next)) free.push_back(next);
    return free;
}

// Fills the maps from the child nodes that carry both a terrain and a marker; entries already
// there are overwritten.
void TerrainSystem::ReconnectGeneratedTerrains() {
    for (Node* child : node().children()) {
        const Ref<Terrain> terrain = child->get<Terrain>();
        const Ref<WorldTerrain> marker = child->get<WorldTerrain>();
        if (!terrain || !marker) continue;
        _terrainGOs[marker->coords] = *child;
        _terrains[marker->coords] = terrain;
    }
}

}  // namespace vesk::Ombra
