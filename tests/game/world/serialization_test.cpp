/*
 * Checks the JSON text that WorldSerialization writes for world definitions, partly as raw text
 * and partly by parsing it again. The tests share a definition with three workers, whose order
 * matters because they are looked up by position. What is pinned down is the order of keys, the
 * form of numbers, the escaping of strings and the result of writing the same world twice.
 */
#include <nlohmann/json.hpp>

#include "game/world/serialization.h"
#include "support/game_test.h"

namespace vesk::Ombra::Serialization {
namespace {

using Json = nlohmann::ordered_json;

WorldDef definition(const std::string& fragmentPath = "texture-rock.frag") {
    WorldDef world;
    world.nodes = {"trees"};
    world.ground.workers_list.push_back(std::make_shared<PerlinTerrainGeneratorDef>());
    world.ground.workers_list.push_back(std::make_shared<CustomWorldRMModifierDef>());
    auto texture = std::make_shared<MultilayerGroundTextureDef>();
    // The value 0.05f is the layer's threshold, which a later check reads back.
    texture->layers.push_back({-1, 0, 1, 2, -1, 0, 1, 2, 0, 1, 0, 1, 0.05f, 0});
    QelGroundTextureGeneratorDef provider;
    provider.layers.emplace_back(fragmentPath, std::vector<ShaderParam>{{"color", 0, "0.3 0.3 0.3"}});
    texture->texProvider = provider;
    world.ground.workers_list.push_back(texture);
    return world;
}

TEST(WorldSerialization, SplicesTheWorkersInAsObjects) {
    WorldDef world = definition();
    const std::string text = WorldSerialization::ToJson(world);
    // ToJson fills the ground's workers from workers_list, so writing again must replace them:
    // three workers stay three and do not become six.
    EXPECT_EQ(text, WorldSerialization::ToJson(world)) << "the workers are rebuilt, not added to";
    EXPECT_EQ(world.ground.workers.size(), 3u);
    EXPECT_THAT(text, testing::StartsWith(R"({"ground":{"type":"HeightmapGround","minAltitude":-2000,)"));

    const Json json = Json::parse(text);
    EXPECT_EQ(json["ground"]["tileSystem"]["baseSize"], Json::parse(R"({"x": 6000, "y": 6000, "z": 0})"));
    const Json& workers = json["ground"]["workers"];
    ASSERT_EQ(workers.size(), 3u);
    EXPECT_EQ(workers[0]["perlinInfo"]["persistence"], 0.45) << "numbers read back the same";
    // Json here is the ordered kind, which keeps the order of the text, so this really tests that
    // the type is written first.
    EXPECT_EQ(workers[1].begin().key(), "type");
    EXPECT_EQ(workers[1]["tileSystem"]["bufferRes"]["x"], 400);
    EXPECT_EQ(workers[2]["texProvider"]["type"], "QelGroundTextureGenerator");
    // Read back as a float, since 0.05f and the double 0.05 are not equal.
    EXPECT_EQ(workers[2]["layers"][0]["threshold"].get<float>(), 0.05f);
    EXPECT_EQ(workers[2]["distribResolution"], 257u);
}

TEST(WorldSerialization, KeepsOddCharactersInAWorkersStrings) {
    // Quotes and backslashes need escaping exactly once, and dollar signs must pass unchanged.
    // Left unescaped, the \r in the first path would read back as a carriage return, and the \s
    // would not parse at all.
    for (const std::string path : {R"(C:\shaders\rock.frag)", R"(say "rock")", "$rock$", R"("$a$" \"$)"}) {
        WorldDef world = definition(path);
        const Json json = Json::parse(WorldSerialization::ToJson(world));
        EXPECT_EQ(json["ground"]["workers"][2]["texProvider"]["layers"][0]["fragmentPath"], path);
    }
}

TEST(WorldSerialization, WritesAGroundWithoutWorkersAndAWorkerAlone) {
    HeightmapGroundDef ground;
    // An empty list is still written, as the last key of the ground.
    EXPECT_THAT(WorldSerialization::ToJson(ground), testing::EndsWith(R"("workers":[]})"));
    PerlinTerrainGeneratorDef perlin;
    // 0.1 has no exact binary form, so it shows whether numbers are written in short form or with
    // a tail of digits.
    perlin.perlinInfo.frequency = 0.1;
    EXPECT_EQ(
        WorldSerialization::ToJson(perlin),
        R"({"type":"PerlinTerrainGenerator","maxOctaves":11,)"
        R"("perlinInfo":{"octaves":5,"persistence":0.45,"repeatable":false,"reference":0,"frequency":0.1}})");
}

}  // namespace
}  // namespace vesk::Ombra::Serialization
