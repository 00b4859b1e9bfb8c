/*
 * Turns one world definition into bundles of named items, tile by tile. sharedItems gives what
 * tiles have in common, and tileItems adds a tile's node, material, ground and scenery, which
 * refer to the shared items by name. The preset decides whether the ground is a mesh or a terrain
 * with layer maps. The methods are const and take the height cache from the caller.
 */
#include "ombra/world.h"

#include "ombra/ground_mesh.h"
#include "ombra/scenery.h"

namespace vesk::ombra {

// The parameter is moved from first, so relief and cover must be built from the member, which
// relies on definition_ being declared before them. The name folds the fingerprint's upper half
// into its lower: halves 5 and 3 give "6".
World::World(Definition definition)
    : definition_(std::move(definition)),
      relief_(definition_),
      cover_(definition_),
      name_(std::to_string(std::uint32_t(definition_.fingerprint ^ definition_.fingerprint >> 32))) {}

double World::bytesPerTile(Preset preset) const {
    const TextureSettings& texture = definition_.texture;
    const double points = std::pow(definition_.terrainRes, 2);
    const double pixels = texture.generateTexture ? std::pow(definition_.textureRes, 2) : 0;
    const double shares = std::pow(texture.distribResolution, 2) * double(texture.layers.size());
    // Three bytes per pixel and one float per height and layer share: 100 by 100 heights with two
    // layers of 50 by 50 and no texture take 4 * (10000 + 5000) = 60000 bytes.
    if (preset == Preset::engine) return 3 * pixels + sizeof(float) * (points + shares);
    // Six indices per point, because there are nearly as many grid cells as points and a cell is
    // two triangles.
    return 3 * pixels + (sizeof(Vertex) + 6 * sizeof(int)) * points;
}

std::string World::layerTextureName(std::size_t layer) const {
    return name_ + ":layer" + std::to_string(layer) + ":" + definition_.texture.layers[layer].surface.name;
}

Bundle World::sharedItems(Preset preset) const {
    Bundle bundle;
    if (definition_.trees || definition_.rocks) addSceneryModels(bundle);
    // Layer textures are named only by the materials that addTerrain fills, which the scene preset
    // does not use.
    if (preset == Preset::engine)
        for (std::size_t layer = 0; layer < cover_.textures().size(); ++layer)
            bundle.textures[layerTextureName(layer)] = cover_.textures()[layer];
    return bundle;
}

Bundle World::tileItems(const Tile& tile, Preset preset, const HeightCache& cache) const {
    const std::string name = nameOf(tile);
    const HeightGrid grid(definition_, relief_, tile, definition_.terrainRes, cache);
    Bundle bundle;
    bundle.nodes[name] = {name, name, {tile.corner(), 0}};

    // The texture must be set before addTerrain runs, since the terrain is built with this
    // material.
    Material& material = bundle.materials[name];
    if (definition_.texture.generateTexture) {
        // A second grid, because the texture has its own resolution, separate from that of the
        // ground.
        bundle.textures[name] =
            cover_.paint(HeightGrid(definition_, relief_, tile, definition_.textureRes, cache));
        material.texture = name;
    } else if (preset == Preset::scene) {
        // Without a texture, one average colour stands for the ground cover.
        material.color = cover_.averageColor(grid);
    }

    if (preset == Preset::scene)
        bundle.meshes[name] = groundMesh(grid, definition_.textureRes);
    else
        addTerrain(grid, cache, bundle);
    if (definition_.trees || definition_.rocks) addScenery(definition_, relief_, grid, name, bundle);
    return bundle;
}

void World::addTerrain(const HeightGrid& grid, const HeightCache& cache, Bundle& bundle) const {
    const std::string name = nameOf(grid.tile());
    const glm::dvec2 low = grid.tile().corner(), high = low + grid.tile().size;
    const BBox box{low.x, low.y, definition_.minAltitude, high.x, high.y, definition_.maxAltitude};
    Material& material = bundle.materials[name];

    const HeightGrid layerGrid(definition_, relief_, grid.tile(), definition_.texture.distribResolution,
                               cache);
    std::vector<std::vector<float>> layers = cover_.distributions(layerGrid);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const std::string map = "distribution" + std::to_string(layer);
        // Only the inner vectors are moved out, so layers.size() still gives the number of layers
        // below.
        bundle.terrains[name + ":" + map] = {layerGrid.resolution(), box, std::move(layers[layer])};
        material.customMaps[map] = name + ":" + map;
        material.customMaps["texture" + std::to_string(layer)] = layerTextureName(layer);
    }

    const int n = grid.resolution();
    // Comes after the loop above, so that the material already holds its custom maps.
    Terrain& terrain = bundle.terrains[name] = {n, box, {}, material, int(layers.size())};
    terrain.values.reserve(std::size_t(n) * n);
    // Heights are stored row by row, with i running fastest.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) terrain.values.push_back(grid.height(i, j));
}

}  // namespace vesk::ombra
