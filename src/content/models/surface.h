#pragma once

#include <optional>

#include "engine/core/pose.h"
#include "engine/render/mesh.h"

namespace vesk {

/// Polygons that share their corners: a shape before it has colours and normals.
struct Surface {
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    std::vector<Face> faces;  ///< wound like a mesh's triangles; they may be concave

    void addFace(const std::vector<Vec3>& corners);
    Vec3 areaOf(const Face& face) const;  ///< along its normal, as long as twice its area
    void flip();
};

/// How a surface is coloured and shaded.
struct Finish {
    Color color;
    int slot = 0;                   ///< of the renderer's materials
    float crease = 0;               ///< degrees; faces that meet at less are shaded as one curve
    std::optional<Color> topColor;  ///< blends in towards the highest point
    float mottle = 0;               ///< the share by which each face's brightness may stray
    int seed = 1;
};

/// Texture coordinates run from 0 to 1 across the surface's bounds, on the side that each face looks to.
Mesh meshOf(const Surface& surface, const Finish& finish);

/// Adds a moved copy of `part`. A mirroring `pose` keeps its faces looking outwards.
void append(Mesh& mesh, const Mesh& part, const Mat4& pose = Mat4(1));

inline const Mat4 mirrorX = glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1);

}  // namespace vesk
