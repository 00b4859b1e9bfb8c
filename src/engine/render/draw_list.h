#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vesk {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    bool touches(const Bounds& box) const;
    bool touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes_;  // facing inwards
};

/// One copy of an instanced mesh, as the shader takes it.
struct PlacedCopy {
    glm::mat3x4 rows;  ///< of its matrix
    Pixel tint;
};

/// A stretch of a mesh part's indices, and the box in the mesh around the triangles that they draw.
struct MeshPiece {
    std::size_t first = 0, count = 0;
    Bounds bounds;
};

/// One draw call. What it points to lasts until the list has been drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    Mat4 matrix{1};
    Bounds bounds;                       ///< in the world
    std::span<const PlacedCopy> copies;  ///< when instanced
    /// A terrain's shape and shade, or water's depth. Like a terrain's colours, it spans the mesh's uv.
    const Texture* groundMap = nullptr;
    std::span<const Asset<Texture>> detailMaps;  ///< a terrain's tracks, or the four maps of its layers
    bool isTerrain = false;
    float morph = 0;  ///< how far a terrain's patch has turned into its coarser parent's shape
    std::size_t part = 0;
    /// When given, the part is drawn as these, which follow each other, so that each is lit by the lamps that
    /// reach it alone.
    std::span<const MeshPiece> pieces;
    const Material* material = nullptr;
    bool receivesShadows = true;
};

/// Where a picture is taken from.
struct Viewer {
    Mat4 worldToClip{1};
    Vec3 position;
    Quat rotation;
    float detail = 1;  ///< above 1, things keep their detail further away
    Vec3 toSun = axis::up;
    bool forShadows = false;  ///< then `worldToClip` is the sun's, and the rest still the camera's
};

/// Everything that one viewer sees, gathered from the renderers.
class DrawList {
public:
    explicit DrawList(const Viewer& from) : viewer(from), frustum(from.worldToClip) {}

    const Viewer viewer;
    const Frustum frustum;
    std::vector<DrawItem> items;

    bool sees(const Bounds& box) const { return !box.empty() && frustum.touches(box); }
    /// The distance by which to choose a level of detail.
    float detailDistance(Vec3 point) const { return distance(point, viewer.position) / viewer.detail; }

    /// Adds an item for each part of the mesh.
    void add(DrawItem item, std::span<const Asset<Material>> materials);
    /// Adds the whole of a mesh, if it is seen.
    void add(const Mesh& mesh, const Mat4& matrix, std::span<const Asset<Material>> materials);
    /// Solid things near the viewer, the ground, and far solid things, each from near to far; then decals,
    /// water, and what is see-through from far to near.
    void sort();
};

}  // namespace vesk
