#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

// What a world is made from. docs/world.md explains each field.
namespace vesk::ombra {

struct TileSystem {
    int maxLod = 12;
    int factor = 2;
    glm::dvec2 baseSize{6000};
    glm::dvec2 bufferRes{512};
};

struct PerlinSettings {
    int maxOctaves = 11;
    int octaves = 5;
    double persistence = 0.45;
    bool repeatable = false;
    int reference = 0;
    double frequency = 4;
};

struct BiomeSettings {
    double biomeDensity = 1;
    double limitBrightness = 4;
    TileSystem tileSystem{0, 2, glm::dvec2(400000), glm::dvec2(400)};
};

/// A response that climbs from `least` to `most` between a and b, and falls back between c and d.
struct Band {
    float a, b, c, d;
    float least, most;
};

/// How a ground layer looks from close by.
struct Surface {
    std::string name;
    glm::vec3 color{0.5f};
    float contrast = 0.15f;
    int grain = 8;      ///< blotches across the texture
    float cracks = 0;   ///< depth of dark veins
    float ripples = 0;  ///< depth of wind-blown waves
};

struct GroundLayer {
    Band height, slope;
    float threshold, slopeFactor;
    Surface surface;
};

struct TextureSettings {
    int distribResolution = 257;
    bool generateTexture = false;
    int texWidth = 256;
    std::vector<GroundLayer> layers;
};

struct Definition {
    double minAltitude = -2000, maxAltitude = 4000;
    int terrainRes = 65, textureRes = 128, texPixSize = 4;
    TileSystem tileSystem;
    std::optional<PerlinSettings> perlin;
    std::optional<BiomeSettings> biomes;
    TextureSettings texture;
    bool trees = false, rocks = false, water = false;
    std::uint32_t seed = 0;
    std::uint64_t fingerprint = 0;  ///< differs between definitions

    double altitude(double height) const { return glm::mix(minAltitude, maxAltitude, height); }
};

/// Throws, naming the field, when the text is broken or a value absurd.
Definition parseDefinition(const std::string& text, std::uint32_t seed = 0);
Definition loadDefinition(const std::string& file);
Definition demoDefinition(const std::string& name);
Definition testDefinition();

}  // namespace vesk::ombra
