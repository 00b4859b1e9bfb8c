#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/json.h"

// The records of a world definition, which the world generator reads as JSON. Fields are written in the order
// they are declared; docs/world.md says what each does.
namespace vesk::Ombra::Serialization {

struct TileSystem {
    int maxLod = 12;
    int factor = 2;
    glm::vec3 baseSize{6000, 6000, 0};
    glm::ivec3 bufferRes{512, 512, 0};
    RECORD(TileSystem, FIELDS(maxLod, factor, baseSize, bufferRes))
};

/// A ground worker, written by its own kind.
struct IGroundWorkerDef {
    virtual ~IGroundWorkerDef() = default;
    virtual std::string json() const = 0;
};

template <class Kind>
struct GroundWorkerDef : IGroundWorkerDef {
    std::string json() const override { return JsonWriter::write(static_cast<const Kind&>(*this)); }
};

struct PerlinInfo {
    int octaves = 5;
    double persistence = 0.45;
    bool repeatable = false;
    int reference = 0;
    double frequency = 4;
    RECORD(PerlinInfo, FIELDS(octaves, persistence, repeatable, reference, frequency))
};

struct PerlinTerrainGeneratorDef final : GroundWorkerDef<PerlinTerrainGeneratorDef> {
    std::string type = "PerlinTerrainGenerator";
    int maxOctaves = 11;
    PerlinInfo perlinInfo;
    RECORD(PerlinTerrainGeneratorDef, FIELDS(type, maxOctaves, perlinInfo))
};

/// The biome modifier.
struct CustomWorldRMModifierDef final : GroundWorkerDef<CustomWorldRMModifierDef> {
    std::string type = "CustomWorldRMModifier";
    double biomeDensity = 1;
    double limitBrightness = 4;
    TileSystem tileSystem{0, 2, {400000, 400000, 0}, {400, 400, 0}};
    RECORD(CustomWorldRMModifierDef, FIELDS(type, biomeDensity, limitBrightness, tileSystem))
};

/// Where a ground layer lies, by height (h) and slope (dh).
struct DistributionParams {
    float ha = 0, hb = 0, hc = 0, hd = 0;
    float dha = 0, dhb = 0, dhc = 0, dhd = 0;
    float hmin = 0, hmax = 0, dhmin = 0, dhmax = 0;
    float threshold = 0, slopeFactor = 0;
    RECORD(DistributionParams,
           FIELDS(ha, hb, hc, hd, dha, dhb, dhc, dhd, hmin, hmax, dhmin, dhmax, threshold, slopeFactor))
};

struct ShaderParam {
    std::string name;
    int type = 0;
    std::string value;
    RECORD(ShaderParam, FIELDS(name, type, value))
};

struct ShaderDef {
    std::string fragmentPath;
    std::vector<ShaderParam> params;

    ShaderDef() = default;
    explicit ShaderDef(std::string fragmentPath, std::vector<ShaderParam> params = {})
        : fragmentPath(std::move(fragmentPath)), params(std::move(params)) {}
    RECORD(ShaderDef, FIELDS(fragmentPath, params))
};

struct Color4dDef {
    double r = 0, g = 0, b = 0, a = 0;
    RECORD(Color4dDef, FIELDS(r, g, b, a))
};

/// How the layers' textures are made. The kinds differ only in `type`.
struct ITextureProviderDef {
    std::string type;
    int texWidth = 256;
    std::vector<ShaderDef> layers;
    std::vector<Color4dDef> colors;
    RECORD(ITextureProviderDef, FIELDS(type, texWidth, layers, colors))
};

struct GroundTextureGeneratorDef : ITextureProviderDef {
    GroundTextureGeneratorDef() { type = "GroundTextureGenerator"; }
};

struct QelGroundTextureGeneratorDef : ITextureProviderDef {
    QelGroundTextureGeneratorDef() { type = "QelGroundTextureGenerator"; }
};

/// The ground texture.
struct MultilayerGroundTextureDef final : GroundWorkerDef<MultilayerGroundTextureDef> {
    std::string type = "MultilayerGroundTexture";
    unsigned distribResolution = 257;
    bool generateTexture = false;
    std::vector<DistributionParams> layers;
    ITextureProviderDef texProvider = GroundTextureGeneratorDef();
    RECORD(MultilayerGroundTextureDef, FIELDS(type, distribResolution, generateTexture, layers, texProvider))
};

struct HeightmapGroundDef {
    std::string type = "HeightmapGround";
    double minAltitude = -2000, maxAltitude = 4000;
    int terrainRes = 65, textureRes = 128, texPixSize = 4;
    TileSystem tileSystem;
    std::vector<std::shared_ptr<IGroundWorkerDef>> workers_list;  ///< never written itself
    std::vector<std::string> workers;  ///< refilled from `workers_list` whenever the ground is written
    RECORD(HeightmapGroundDef,
           FIELDS(type, minAltitude, maxAltitude, terrainRes, textureRes, texPixSize, tileSystem, workers))
};

struct WorldDef {
    HeightmapGroundDef ground;
    std::vector<std::string> nodes;
    RECORD(WorldDef, FIELDS(ground, nodes))
};

/// Writes definitions for the world generator.
struct WorldSerialization {
    static constexpr const char* DEL = "$";

    /// The workers go in as objects of their own kinds.
    static std::string ToJson(WorldDef& world);
    static std::string ToJson(HeightmapGroundDef& ground);
    static std::string ToJson(const IGroundWorkerDef& worker) { return worker.json(); }
    template <class T>
    static std::string ToJson(const T& record) {
        return JsonWriter::write(record);
    }

    /// `to` becomes the JSON of each of `from`, in order, between two `DEL`.
    static void SerializeList(const std::vector<std::shared_ptr<IGroundWorkerDef>>& from,
                              std::vector<std::string>& to);

private:
    static std::string Splice(const std::string& json);
};

}  // namespace vesk::Ombra::Serialization
