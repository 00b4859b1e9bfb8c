/*
 * Tests the terrain library through its C interface, from a JSON definition to the heights, layer
 * shares and textures of a tile. The tests alter one field of a common definition, collect the
 * zone of a single tile, and compare the resulting TileData as a whole or point by point. Further
 * tests cover the cache folder and the reasons given for refusing a definition.
 */
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ombra/collecting.h"

namespace vesk::ombra {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

// Points along a tile's side, matching both terrainRes and distribResolution below. Row r, column
// c is at r * n + c.
constexpr int n = 65;

Json definition(const std::string& pointer = "/ground/terrainRes", const Json& value = n) {
    Json world = Json::parse(R"({"nodes": [], "ground": {
        "type": "HeightmapGround", "minAltitude": 0, "maxAltitude": 1000, "terrainRes": 65, "textureRes": 3,
        "tileSystem": {"maxLod": 0, "baseSize": {"x": 2000, "y": 2000, "z": 0}},
        "workers": [
            {"type": "PerlinTerrainGenerator", "maxOctaves": 5, "perlinInfo": {"octaves": 5}},
            {"type": "CustomWorldRMModifier", "biomeDensity": 20},
            {"type": "MultilayerGroundTexture", "distribResolution": 65,
             "layers": [{}, {"hc": 0.45, "hd": 0.5, "dhc": 0.3, "dhd": 0.5}],
             "texProvider": {"type": "QelGroundTextureGenerator", "texWidth": 8,
                             "colors": [{"r": 1}, {"g": 1}],
                             "layers": [{"fragmentPath": "rock.frag"}, {"fragmentPath": "grass"}]}}]}})");
    // The pointer may name a field that is not there yet, which is then created, along with any
    // parents it lacks. The default arguments write the value already present and so change
    // nothing.
    world[Json::json_pointer(pointer)] = value;
    return world;
}

std::vector<float> valuesOf(OmbraHandle terrain) {
    std::vector<float> values(terrainGetResolution(terrain) * terrainGetResolution(terrain));
    readTerrain(terrain, values.data(), false);
    return values;
}

/// Everything the engine preset gives for one tile.
struct TileData {
    std::vector<float> heights;
    std::vector<std::vector<float>> shares;
    std::vector<std::vector<std::uint8_t>> textures;

    bool operator==(const TileData&) const = default;
};

Owned collectTile(const Json& definition, int x, int y, const fs::path& cache = {}) {
    const Owned world = ownWorld(createWorldFromJson(definition.dump().c_str()));
    setWorldCache(world.get(), cache.c_str());
    const Owned collector = newCollector(OMBRA_ENGINE_PRESET);
    // The zone stays 100 inside the tile's edges so that it touches no neighbour. For x = -1 it
    // runs from -1900 to -100.
    const BBox zone{x * 2000. + 100, y * 2000. + 100, 0, x * 2000. + 1900, y * 2000. + 1900, 1000};
    EXPECT_TRUE(collectZone(collector.get(), world.get(), {zone, 1}));
    // The world is freed on return, while the collector and what it gathered live on with the
    // caller.
    return collector;
}

TileData tile(const Json& definition, int x = 0, int y = 0, const fs::path& cache = {}) {
    const Owned collector = collectTile(definition, x, y, cache);
    const auto nodes = channel(collector, OMBRA_NODES), terrains = channel(collector, OMBRA_TERRAINS);
    // Thrown rather than expected, because the next line needs a first node and the function must
    // return a value.
    if (nodes.size() != 1) throw std::runtime_error("the zone should give one tile");
    const CollectorNode node = readNode(nodes.begin()->second);
    // The name is not needed, but taking it frees the string.
    takeString(node.Material);
    OmbraHandle terrain = terrains.at(takeString(node.Mesh));
    EXPECT_EQ(terrainGetBBox(terrain).xmin, x * 2000);
    EXPECT_EQ(terrainGetBBox(terrain).ymax, y * 2000 + 2000);

    TileData data{valuesOf(terrain)};
    for (int layer = 0; layer < terrainGetLayerCount(terrain); ++layer) {
        const auto map = [&](const std::string& kind) {
            const std::string name = kind + std::to_string(layer);
            return takeString(materialGetCustomMap(terrainGetMaterial(terrain), name.c_str()));
        };
        // The material's custom maps name items in other channels: layer 0 has its shares under
        // "distribution0" among the terrains and its image under "texture0" among the textures.
        data.shares.push_back(valuesOf(terrains.at(map("distribution"))));
        const std::uint8_t* pixels;
        int width, height, type;
        readTexture(channel(collector, OMBRA_TEXTURES).at(map("texture")), &pixels, &width, &height, &type);
        // Copied, because the collector that owns the pixels is freed when this function returns.
        // The type serves as the number of bytes per pixel.
        data.textures.emplace_back(pixels, pixels + width * height * type);
    }
    return data;
}

TEST(Terrain, NeighboursAgreeAlongTheirEdges) {
    const TileData here = tile(definition(), -1, -1);
    const TileData east = tile(definition(), 0, -1), north = tile(definition(), -1, 0);
    for (int k = 0; k < n; ++k) {
        // The last column of one tile is the first of its eastern neighbour: for k = 1, index 129
        // here against 65 there. To the north, the last row, from 4160 on, meets the first.
        EXPECT_EQ(here.heights[k * n + n - 1], east.heights[k * n]);
        EXPECT_EQ(here.heights[(n - 1) * n + k], north.heights[k]);
        EXPECT_EQ(here.shares[1][k * n + n - 1], east.shares[1][k * n]);
        EXPECT_EQ(here.shares[1][(n - 1) * n + k], north.shares[1][k]);
    }
    // Tiles that were all alike could also match along their edges, so the heights as a whole must
    // differ.
    EXPECT_NE(here.heights, east.heights);
}

TEST(Terrain, LayersShareTheGroundByHeight) {
    // Plain noise takes the place of the biome modifier here.
    const TileData data = tile(definition("/ground/workers/1", {{"type", "PerlinTerrainGenerator"}}));
    for (int i = 0; i < n * n; ++i) {
        ASSERT_NEAR(data.shares[0][i] + data.shares[1][i], 1, 1e-5);
        // From a height of 0.5 upwards the second layer must be gone. The maximum checked below
        // makes sure that some points do lie that high.
        ASSERT_TRUE(data.heights[i] < 0.5f || data.shares[1][i] == 0);
    }
    EXPECT_GT(std::ranges::max(data.heights), 0.5f);
    EXPECT_EQ(std::ranges::max(data.shares[1]), 1);
}

TEST(Terrain, RepeatableNoiseRepeatsWithEachTile) {
    Json world = definition("/ground/workers/0/perlinInfo/repeatable", true);
    // With the modifier removed, the noise alone shapes the ground, and any two tiles should look
    // the same to within 1e-5.
    world["ground"]["workers"].erase(1);
    EXPECT_THAT(tile(world).heights,
                testing::Pointwise(testing::FloatNear(1e-5f), tile(world, -3, 2).heights));
}

TEST(Terrain, FollowsItsDefinitionAndNothingElse) {
    const TileData plain = tile(definition());
    // The same definition must give an identical result twice, or the differences below would
    // prove nothing.
    EXPECT_TRUE(plain == tile(definition()));
    // Paths are relative to the workers, so the leading digit picks one of the three. One
    // difference anywhere in the tile is enough: a distribResolution of 9, for instance, shrinks
    // each share map from 4225 values to 81.
    const std::pair<const char*, Json> changes[] = {
        {"0/maxOctaves", 3},
        {"0/perlinInfo/octaves", 3},
        {"0/perlinInfo/persistence", 0.6},
        {"0/perlinInfo/reference", 1},
        {"0/perlinInfo/frequency", 7},
        {"1/biomeDensity", 3},
        {"1/limitBrightness", 1},
        {"1/tileSystem/maxLod", 2},
        {"1/tileSystem/bufferRes/x", 100},
        {"2/distribResolution", 9},
        {"2/layers/1/dhmax", 0.4},
        {"2/layers/1/threshold", 0.3},
        {"2/layers/1/slopeFactor", 0.5},
        {"2/texProvider/type", "GroundTextureGenerator"},
        {"2/texProvider/texWidth", 4},
        {"2/texProvider/layers/0/fragmentPath", "texture-snow.frag"},
        {"2/texProvider/layers/0/params/0", {{"name", "color"}, {"value", "1 0 0"}}},
    };
    for (const auto& [field, value] : changes)
        EXPECT_FALSE(plain == tile(definition(std::string("/ground/workers/") + field, value))) << field;
}

TEST(Terrain, KeepsOddCharactersInAWorkersStrings) {
    const std::string path = R"(a\b"$c$"\rock.frag)";
    const Json world = definition("/ground/workers/2/texProvider/layers/0/fragmentPath", path);
    // The texture's name ends in the path, so it shows whether quotes, backslashes and dollar
    // signs came through unchanged.
    EXPECT_THAT(channel(collectTile(world, 0, 0), OMBRA_TEXTURES),
                testing::Contains(testing::Key(testing::EndsWith(path))));
}

TEST(Terrain, ReadsItsCacheAndMendsADamagedFile) {
    // The process id keeps test runs that overlap out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("ombra_test_" + std::to_string(getpid()));
    const TileData fresh = tile(definition(), 0, 0, folder);
    const fs::path file = fs::directory_iterator(folder)->path();
    const auto longAgo = fs::last_write_time(file) - std::chrono::hours(1);
    const auto isWrittenAgain = [&] {
        // Set back an hour, so that a rewrite shows even where file times are coarse. Whatever the
        // state of the file, the tile itself must come out the same.
        fs::last_write_time(file, longAgo);
        EXPECT_TRUE(fresh == tile(definition(), 0, 0, folder));
        return fs::last_write_time(file) != longAgo;
    };
    // An intact file is used as it is and not written again.
    EXPECT_FALSE(isWrittenAgain());
    // Opening for both reading and writing keeps the existing contents, so just six bytes in the
    // middle change.
    std::fstream(file, std::ios::in | std::ios::out).seekp(4000) << "damage";
    EXPECT_TRUE(isWrittenAgain());
    // Cut short, as after a write that was broken off.
    fs::resize_file(file, 100);
    EXPECT_TRUE(isWrittenAgain());

    // Another definition with the same folder must not be given the tile stored for the first.
    EXPECT_FALSE(fresh == tile(definition("/ground/workers/0/perlinInfo/frequency", 7), 0, 0, folder));
    // A folder cannot be made beneath a regular file, so this cache is unusable, and the tile must
    // still come out right.
    EXPECT_TRUE(fresh == tile(definition(), 0, 0, file / "cannot be made"));
    fs::remove_all(folder);
}

TEST(Definition, BadInputIsRefusedWithAReason) {
    // Each text is paired with a part of the message it must cause. The second nests 100000
    // arrays, which must be read through to the end and then refused for not being an object.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"ground\": ", "parse error"},
        {std::string(100000, '[') + std::string(100000, ']'), "world must be an object"},
        {"{}", "world.ground.type"},
        {definition("/ground/terrainRes", 1e12).dump(), "ground.terrainRes must be a number from 2 to 4097"},
        {definition("/ground/terrainRes", "many").dump(), "terrainRes"},
        {definition("/ground/maxAltitude", -1).dump(), "maxAltitude"},
        {definition("/ground/tileSystem/baseSize/x", 0).dump(), "baseSize.x"},
        {definition("/ground/workers/1/type", "Volcano").dump(), "workers[1].type is unknown: Volcano"},
        {definition("/ground/workers/2/distribResolution", -1).dump(), "distribResolution"},
        {definition("/nodes/0", "castles").dump(), "nodes"},
    };
    for (const auto& [text, reason] : cases) {
        // Captured anew for each case, so an earlier message cannot satisfy a later one.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(createWorldFromJson(text.c_str()));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason));
    }
}

TEST(Definition, ComesFromAFile) {
    // The path is relative, so the test has to run from the folder that contains src.
    EXPECT_TRUE(ownWorld(createWorldFromFile("src/ombra/worlds/test.json")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(createWorldFromFile("nowhere.json"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot open the world file nowhere.json"));
}

}  // namespace
}  // namespace vesk::ombra
