/*
 * Generates terrain tiles through TerrainSystem and checks their data, their shared edges, the
 * places offered for new tiles and the removal of tiles. Generation runs on over several frames,
 * so generate starts a tile and then steps the game until the system is idle. Tiles are looked up
 * by grid coordinates, and a coordinate times 2000 gives the tile's position.
 */
#include <numeric>

#include "engine/physics/collider.h"
#include "game/world/terrain_system.h"
#include "support/game_test.h"

namespace vesk::Ombra {
namespace {

using testing::ElementsAre;
using testing::Key;

class Tiles : public GameTest {
protected:
    void generate(GridCoords coords) {
        system.GenerateTile(coords);
        ASSERT_TRUE(runUntil([&] { return !system.generating(); }, 5));
    }
    const TerrainData& dataOf(GridCoords coords) { return *system.terrains().at(coords)->data; }
    // A tile's heights are relative to its node, so the node's own height is added before two
    // tiles are compared.
    float heightAt(GridCoords coords, int x, int z) {
        return system.terrains().at(coords)->node().position().y + dataOf(coords).height(x, z);
    }

    // With 129 points to a side the indices run from 0 to 128, and point 128 of a tile lies where
    // point 0 of the next one does.
    Node& node = spawn("TerrainSystem: {resolution: 129, distributionResolution: 65, useBiomes: true}");
    TerrainSystem& system = *node.get<TerrainSystem>();
};

TEST_F(Tiles, RegenerateMakesTheFirstTileWithItsLayers) {
    system.SetupDefaultLayers();
    std::vector<std::string> shaders;
    for (const TerrainSystem::Layer& layer : system.layers) shaders.push_back(layer.shader.fragmentPath);
    EXPECT_THAT(shaders, ElementsAre("texture-rock.frag", "texture-sand.frag", "texture-soil.frag",
                                     "texture-grass.frag", "texture-snow.frag"));
    system.Regenerate();
    // Regenerate returns before the tile is ready, so the map is read only after the wait.
    EXPECT_TRUE(system.generating());
    ASSERT_TRUE(runUntil([&] { return !system.generating(); }, 5));
    EXPECT_THAT(system.terrains(), ElementsAre(Key(GridCoords{0, 0})));

    const Terrain& terrain = *system.terrains().at({0, 0});
    EXPECT_EQ(terrain.node().name(), "Terrain (0, 0)");
    EXPECT_EQ(terrain.node().position().x, 0);
    // Compares pointers: the collider shares the terrain's data and has no copy of its own.
    EXPECT_EQ(terrain.node().get<TerrainCollider>()->data, terrain.data);
    const TerrainData& data = *terrain.data;
    EXPECT_EQ(data.points, glm::ivec2(129));
    EXPECT_EQ(data.size, Vec2(2000));
    EXPECT_EQ(data.layerCount, 5);
    EXPECT_EQ(data.weightPoints, glm::ivec2(65));
    const auto [low, high] = std::ranges::minmax(data.heights);
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1000);
    // Rules out flat ground, which would pass the two range checks.
    EXPECT_GT(high - low, 50);

    // Each point's shares add up to the whole, and more than one layer shows.
    std::set<int> strongest;
    for (int point = 0; point < 65 * 65; ++point) {
        // The weights lie point after point, five to each, so those of point 2 start at 10.
        const auto first = data.weights.begin() + point * 5;
        // The starting value 0 makes the sum an int, which can hold more than one byte. Rounding
        // five shares may miss 255 by a little, hence the 3.
        EXPECT_NEAR(std::reduce(first, first + 5, 0), 255, 3);
        strongest.insert(int(std::max_element(first, first + 5) - first));
    }
    EXPECT_GE(strongest.size(), 3u);
}

TEST_F(Tiles, NeighboursMeetAlongTheirEdges) {
    generate({0, 0});
    generate({1, -1});
    // Made last, this tile has to fit two neighbours that already exist, one on its left and one
    // below.
    generate({1, 0});
    EXPECT_EQ(system.terrains().at({1, -1})->node().position().z, -2000);
    for (int k = 0; k < 129; ++k) {
        // Equal without tolerance, since the slightest difference would leave a crack between the
        // tiles.
        EXPECT_EQ(heightAt({0, 0}, 128, k), heightAt({1, 0}, 0, k));
        EXPECT_EQ(heightAt({1, -1}, k, 128), heightAt({1, 0}, k, 0));
    }
    const auto& [left, top, right, bottom] = system.terrains().at({1, 0})->neighbors();
    EXPECT_EQ(left, system.terrains().at({0, 0}));
    EXPECT_EQ(bottom, system.terrains().at({1, -1}));
    // Nothing was generated at {1, 1} or {2, 0}, so these two neighbours are null.
    EXPECT_FALSE(top || right);
}

TEST_F(Tiles, OffersEachFreePlaceBesideThem) {
    generate({0, 0});
    generate({1, 0});
    std::vector<GridCoords> free = system.GetExtensionPossibility();
    // Sorted so that the check does not depend on the order in which the places are found. Two
    // tiles have eight sides, two of which face each other, which leaves six places; diagonal ones
    // such as {-1, 1} do not count.
    std::ranges::sort(free);
    EXPECT_THAT(free, ElementsAre(GridCoords{-1, 0}, GridCoords{0, -1}, GridCoords{0, 1}, GridCoords{1, -1},
                                  GridCoords{1, 1}, GridCoords{2, 0}));
}

TEST_F(Tiles, ATileDestroyedByHandLeavesTheMaps) {
    generate({0, 0});
    generate({0, 1});
    // Goes around DeleteTerrain, so the system has to notice the loss by itself, for which it gets
    // one frame.
    system.terrains().at({0, 1})->node().destroy();
    step();
    EXPECT_THAT(system.terrains(), ElementsAre(Key(GridCoords{0, 0})));
    system.DeleteTerrain({0, 0});
    EXPECT_TRUE(system.IsEmpty());
}

}  // namespace
}  // namespace vesk::Ombra
