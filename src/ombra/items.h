#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ombra/ombra.h"

// What a collect hands out. Items refer to each other by name, and a name always means the same content.
namespace vesk::ombra {

struct Node {
    std::string mesh, material;
    glm::dvec3 position{0}, scale{1}, rotation{0};
};

struct Vertex {
    glm::vec3 position, normal;
    glm::vec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::int32_t> indices;
};

struct Material {
    glm::vec3 color{1};
    std::string texture;
    std::map<std::string, std::string> customMaps;
};

/// RGB, row after row from v = 1 down.
struct Texture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    void append(glm::vec3 color) {
        for (int i = 0; i < 3; ++i)
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never below 0, where adding a half rounds
            pixels.push_back(std::uint8_t(glm::clamp(color[i], 0.0f, 1.0f) * 255 + 0.5f));
    }

    glm::vec3 at(int x, int y) const {
        const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 3];
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
};

/// A square grid of values from 0 to 1: heights, or one layer's share of the ground.
struct Terrain {
    int resolution = 0;
    BBox box{};
    std::vector<float> values;
    Material material;
    int layerCount = 0;
};

/// Items that come and go together: those of one tile, or those that all tiles share.
struct Bundle {
    std::map<std::string, Node> nodes;
    std::map<std::string, Mesh> meshes;
    std::map<std::string, Material> materials;
    std::map<std::string, Texture> textures;
    std::map<std::string, Terrain> terrains;
};

}  // namespace vesk::ombra
