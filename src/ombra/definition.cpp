/*
 * Turns the JSON text of a world into a Definition, checking the fields it reads. parseDefinition
 * wraps the parsed document in a Record, and the read functions descend from it through further
 * Records, each carrying its path for error messages. Records only refer to the JSON, so the
 * document has to outlive them, while the finished Definition holds copies.
 */
#include "ombra/definition.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ombra/hash.h"
#include "ombra/surfaces.h"

namespace vesk::ombra {
namespace {

using Json = nlohmann::json;

constexpr std::size_t maxTextBytes = 1 << 20;
constexpr std::size_t maxLayers = 16;
constexpr double smallestTile = 0.01;  // m

/// One object of the definition, whose errors say where they lie. A field left out keeps its default.
class Record {
public:
    // Null counts as an object without fields, so a reader can descend into an absent section and
    // find only defaults.
    Record(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
        if (!json.is_null() && !json.is_object()) throw std::runtime_error(path_ + " must be an object");
    }

    [[noreturn]] void fail(const std::string& key, const std::string& reason) const {
        throw std::runtime_error(path_ + "." + key + " " + reason);
    }

    // Both bounds are inclusive and are checked on the double, before a huge number could overflow
    // an int. A fraction read into an int loses its decimals: 2.7 becomes 2.
    template <class Number>
    void read(const char* key, Number& value, double least = -1e6, double most = 1e6) const {
        const Json& field = at(key);
        if (field.is_null()) return;
        if (!field.is_number() || field.get<double>() < least || field.get<double>() > most) {
            std::ostringstream reason;
            reason << "must be a number from " << least << " to " << most;
            fail(key, reason.str());
        }
        value = field.get<Number>();
    }

    bool flag(const char* key) const {
        if (!at(key).is_null() && !at(key).is_boolean()) fail(key, "must be true or false");
        // A missing flag is null, which does not equal true, so it reads as false.
        return at(key) == true;
    }

    std::string text(const char* key) const {
        if (at(key).is_null()) return {};
        if (!at(key).is_string()) fail(key, "must be a string");
        return at(key);
    }

    // Null is returned as it is, and a loop over it runs zero times.
    const Json& list(const char* key) const {
        if (!at(key).is_null() && !at(key).is_array()) fail(key, "must be a list");
        return at(key);
    }

    Record record(const char* key) const { return {at(key), path_ + "." + key}; }

    std::vector<Record> records(const char* key) const {
        std::vector<Record> all;
        // all.size() is the index of the item about to be added, which gives paths such as
        // world.ground.workers[2].
        for (const Json& item : list(key))
            all.emplace_back(item, path_ + "." + key + "[" + std::to_string(all.size()) + "]");
        return all;
    }

private:
    const Json& at(const char* key) const {
        // Static, because a Record may keep the reference that is returned.
        static const Json missing;
        // The const operator[] requires the key to exist, hence the test before it.
        return json_.contains(key) ? json_[key] : missing;
    }

    const Json& json_;
    std::string path_;
};

void readTileSystem(const Record& record, TileSystem& tiles) {
    record.read("maxLod", tiles.maxLod, 0, 20);
    record.read("factor", tiles.factor, 2, 8);
    record.record("baseSize").read("x", tiles.baseSize.x, 1, 1e7);
    record.record("baseSize").read("y", tiles.baseSize.y, 1, 1e7);
    record.record("bufferRes").read("x", tiles.bufferRes.x, 1, 65536);
    record.record("bufferRes").read("y", tiles.bufferRes.y, 1, 65536);
    // The finest tile is the shorter base side divided by factor once for each level. From 6000 m
    // with factor 2, a maxLod of 19 leaves 0.0114 m and passes, while 20 leaves 0.0057 m and
    // fails. The test follows the reads so that defaults count too.
    if (std::min(tiles.baseSize.x, tiles.baseSize.y) / std::pow(tiles.factor, tiles.maxLod) < smallestTile)
        record.fail("maxLod", "makes tiles smaller than a centimetre");
}

PerlinSettings readPerlin(const Record& worker) {
    PerlinSettings perlin;
    worker.read("maxOctaves", perlin.maxOctaves, 1, 24);
    const Record info = worker.record("perlinInfo");
    info.read("octaves", perlin.octaves, 1, 24);
    info.read("persistence", perlin.persistence, 0, 2);
    info.read("reference", perlin.reference, -8, 24);
    info.read("frequency", perlin.frequency, 0.001, 1000);
    perlin.repeatable = info.flag("repeatable");
    return perlin;
}

BiomeSettings readBiomes(const Record& worker) {
    BiomeSettings biomes;
    worker.read("biomeDensity", biomes.biomeDensity, 0, 10000);
    worker.read("limitBrightness", biomes.limitBrightness, 0, 1000);
    // What is left out here keeps the defaults of BiomeSettings, a single level of 400 km tiles,
    // and not those of the ground's tile system.
    readTileSystem(worker.record("tileSystem"), biomes.tileSystem);
    return biomes;
}

// The prefix tells apart two bands in one object: "h" reads ha to hmax, "dh" reads dha to dhmax.
// With no keys given, the band is 1 for values from 0 to 1 and falls to 0 at -1 and at 2.
Band readBand(const Record& layer, const std::string& prefix) {
    Band band{-1, 0, 1, 2, 0, 1};
    const auto read = [&](const char* suffix, float& value) { layer.read((prefix + suffix).c_str(), value); };
    read("a", band.a);
    read("b", band.b);
    read("c", band.c);
    read("d", band.d);
    read("min", band.least);
    read("max", band.most);
    return band;
}

Surface readColor(const Record& color) {
    Surface surface;
    float opacity = 1;
    color.read("r", surface.color.r, 0, 16);
    color.read("g", surface.color.g, 0, 16);
    color.read("b", surface.color.b, 0, 16);
    color.read("a", opacity, 0, 1);
    // Opacity is not stored but scales the contrast: an "a" of 0.5 turns the default 0.15 into
    // 0.075.
    surface.contrast *= opacity;
    return surface;
}

Surface readShader(const Record& shader) {
    // The named surface is the starting point, and the params override it in order, so the last of
    // two with the same name wins.
    Surface surface = namedSurface(shader.text("fragmentPath"));
    for (const Record& param : shader.records("params")) {
        const std::string name = param.text("name");
        std::istringstream value(param.text("value"));
        // Keeps the point as the decimal sign, whatever the global locale is.
        value.imbue(std::locale::classic());
        if (name == "color") value >> surface.color.r >> surface.color.g >> surface.color.b;
        if (name == "contrast") value >> surface.contrast;
        if (name == "grain") value >> surface.grain;
        // The stream fails if a number is lacking, so a color of "1 0.5" is refused. An unknown
        // name reads nothing and is passed over.
        if (!value || surface.grain < 1 || surface.grain > 256) param.fail("value", "does not suit " + name);
    }
    return surface;
}

std::vector<Surface> readSurfaces(const Record& provider) {
    std::vector<Surface> surfaces;
    const std::string type = provider.text("type");
    if (type == "QelGroundTextureGenerator")
        for (const Record& shader : provider.records("layers")) surfaces.push_back(readShader(shader));
    else if (type == "GroundTextureGenerator" || type.empty())
        for (const Record& color : provider.records("colors")) surfaces.push_back(readColor(color));
    else
        provider.fail("type", "is unknown: " + type);
    return surfaces;
}

TextureSettings readTexture(const Record& worker) {
    TextureSettings texture;
    worker.read("distribResolution", texture.distribResolution, 2, 2049);
    texture.generateTexture = worker.flag("generateTexture");
    const Record provider = worker.record("texProvider");
    provider.read("texWidth", texture.texWidth, 1, 2048);

    const std::vector<Record> layers = worker.records("layers");
    if (layers.size() > maxLayers) worker.fail("layers", "holds more than " + std::to_string(maxLayers));
    std::vector<Surface> surfaces = readSurfaces(provider);
    // Surfaces and layers pair up by index. Extra surfaces are dropped and layers without one get
    // the default Surface, which keeps the lookup below in range.
    surfaces.resize(layers.size());
    for (const Record& record : layers) {
        GroundLayer layer{readBand(record, "h"), readBand(record, "dh"), 0.05f, 0,
                          surfaces[texture.layers.size()]};
        record.read("threshold", layer.threshold, 0);
        record.read("slopeFactor", layer.slopeFactor);
        texture.layers.push_back(layer);
    }
    return texture;
}

void readGround(const Record& ground, Definition& world) {
    // A missing ground ends here as well, since its type reads as empty.
    if (ground.text("type") != "HeightmapGround") ground.fail("type", "must be HeightmapGround");
    ground.read("minAltitude", world.minAltitude);
    ground.read("maxAltitude", world.maxAltitude);
    // Tested after both reads, as either may be a default: a minAltitude of 5000 alone fails
    // against the default maximum of 4000.
    if (world.maxAltitude < world.minAltitude) ground.fail("maxAltitude", "lies below minAltitude");
    ground.read("terrainRes", world.terrainRes, 2, 4097);
    ground.read("textureRes", world.textureRes, 2, 4096);
    ground.read("texPixSize", world.texPixSize, 1, 1024);
    readTileSystem(ground.record("tileSystem"), world.tileSystem);
    // Workers may come in any order, and a second one of the same type replaces the first. Without
    // their workers, perlin and biomes stay unset.
    for (const Record& worker : ground.records("workers")) {
        const std::string type = worker.text("type");
        if (type == "PerlinTerrainGenerator")
            world.perlin = readPerlin(worker);
        else if (type == "CustomWorldRMModifier")
            world.biomes = readBiomes(worker);
        else if (type == "MultilayerGroundTexture")
            world.texture = readTexture(worker);
        else
            worker.fail("type", "is unknown: " + type);
    }
}

void readNodes(const Record& root, Definition& world) {
    // Entries are compared as JSON values, so a number or an object also ends in the error.
    for (const Json& node : root.list("nodes")) {
        if (node == "trees")
            world.trees = true;
        else if (node == "rocks")
            world.rocks = true;
        else if (node == "water")
            world.water = true;
        else
            root.fail("nodes", "may hold only trees, rocks and water");
    }
}

}  // namespace

Definition parseDefinition(const std::string& text, std::uint32_t seed) {
    if (text.size() > maxTextBytes) throw std::runtime_error("the world definition is larger than 1 MB");
    const Json json = Json::parse(text);
    const Record root(json, "world");
    // The seed is mixed in so that one text with two seeds gets two fingerprints.
    Definition world{.seed = seed, .fingerprint = hashBytes(text) ^ seed};
    readGround(root.record("ground"), world);
    readNodes(root, world);
    return world;
}

Definition loadDefinition(const std::string& file) {
    std::ifstream stream;
    // Taking only regular files sends a folder to the error below. Binary mode leaves line ends
    // alone, so the fingerprint is that of the file's own bytes.
    if (std::filesystem::is_regular_file(file)) stream.open(file, std::ios::binary);
    if (!stream.is_open()) throw std::runtime_error("cannot open the world file " + file);
    // One byte over the limit is enough for parseDefinition to refuse a large file, without the
    // rest being read. For a shorter file gcount cuts the text to what was really there.
    std::string text(maxTextBytes + 1, '\0');
    text.resize(stream.read(text.data(), std::ssize(text)).gcount());
    return parseDefinition(text);
}

}  // namespace vesk::ombra
