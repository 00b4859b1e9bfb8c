#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/bounds.h"
#include "engine/render/revision.h"

namespace vesk {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;      ///< (0, 0) is the texture's top left
    Color color;  ///< multiplies the material's
};

/// Triangles, whose front is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> parts;  ///< the indices drawn with each material slot

    /// Call it after editing a mesh that may have been drawn.
    void markChanged() { revision.advance(); }
    void clear();  ///< also marks it changed
    /// Adds two triangles. Seen from the front, the corners go clockwise.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, std::size_t part = 0);
    /// Smooth where triangles share a vertex, and sharp where they don't. Also marks it changed.
    void recomputeNormals();

    std::size_t triangleCount() const;
    Bounds bounds() const;             ///< measured at each call
    const Bounds& keptBounds() const;  ///< measured once for each change; for the main thread

    Revision revision;

private:
    Kept<Bounds> kept_;
};

}  // namespace vesk
