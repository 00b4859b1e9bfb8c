#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace vesk::physics {

/// A collider's geometry at one scale, in the form that the library collides.
class Solid {
public:
    Solid(const Geometry& geometry, Vec3 scale);

    btCollisionShape* shape() const { return shapes_.empty() ? nullptr : shapes_.back().get(); }
    const btTransform& offset() const { return offset_; }  ///< of the shape from its node

private:
    btCollisionShape& addPlain(const Shape& shape, Vec3 scale);
    void addHull(const Mesh& mesh, Vec3 scale);
    void addTriangles(const Mesh& mesh, Vec3 scale);
    void addTerrain(const TerrainData& terrain);
    void addList(const ShapeList& list, Vec3 scale);

    Geometry source_;  // the library points into a terrain's heights
    btTransform offset_ = btTransform::getIdentity();
    std::unique_ptr<btTriangleMesh> triangles_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;  // the whole comes after its parts
};

}  // namespace vesk::physics
