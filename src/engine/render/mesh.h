#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace vesk {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;  ///< multiplies the material's
};

/// Triangles, whose front is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> parts;  ///< the indices drawn with each material slot
};

}  // namespace vesk
