/*
 * Builds the Bullet shape for a collider's geometry at one scale. The constructor takes the first
 * kind present, in the order terrain, list, mesh, plain shape, and the helper for it pushes the
 * finished shape last, where `shape()` looks for it. A mesh without vertices or triangles, or an
 * empty list, pushes nothing and so gives a null shape. Where a shape's origin is not its node's,
 * `offset_` holds the difference.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/render/mesh.h"
#include "engine/render/terrain_data.h"

namespace vesk::physics {
namespace {

constexpr float thinnest = 0.002f;  // m
constexpr float hullMargin = 0.01f;

/// The scale along a turned shape's own axes.
Vec3 scaleWithin(Quat rotation, Vec3 scale) {
    // Scales each turned axis in the node's space and takes its length. A box turned 90 degrees
    // about up, at scale (2, 1, 1), thus grows twice as deep, not twice as wide.
    return {length(rotation * axis::right * scale), length(rotation * axis::up * scale),
            length(rotation * axis::forward * scale)};
}

std::unique_ptr<btCollisionShape> makePlain(Shape::Kind kind, Vec3 half) {
    const float radius = std::max(half.x, half.z);
    switch (kind) {
        case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(radius, half.y));
        case Shape::Kind::Capsule:
            // Bullet's height runs between the centres of the caps: half a height of 1 with radius
            // 0.3 gives 1.4. A capsule wider than tall gets 0 and is a sphere.
            return std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.f));
        case Shape::Kind::Cylinder:
            return std::make_unique<btCylinderShape>(btVector3(radius, half.y, radius));
        case Shape::Kind::Box: break;
    }
    return std::make_unique<btBoxShape>(toBullet(half));
}

}  // namespace

Solid::Solid(const Geometry& geometry, Vec3 scale) : source_(geometry) {
    if (geometry.terrain) {
        addTerrain(*geometry.terrain);
    } else if (geometry.list) {
        addList(*geometry.list, scale);
    } else if (geometry.mesh) {
        geometry.convex ? addHull(*geometry.mesh, scale) : addTriangles(*geometry.mesh, scale);
    } else if (geometry.shape) {
        addPlain(*geometry.shape, scale);
        offset_ = toBullet(geometry.shape->center * scale, geometry.shape->rotation);
    }
}

btCollisionShape& Solid::addPlain(const Shape& shape, Vec3 scale) {
    // The absolute size and the lower bound keep a negative or zero extent from giving Bullet a
    // flat or inverted shape.
    const Vec3 size = glm::max(abs(shape.size) * scaleWithin(shape.rotation, scale), thinnest);
    return *shapes_.emplace_back(makePlain(shape.kind, size * 0.5f));
}

void Solid::addHull(const Mesh& mesh, Vec3 scale) {
    if (mesh.vertices.empty()) return;
    // Points are stored about their average, which puts the shape's origin within the hull;
    // `offset_` adds it back.
    Vec3 middle;
    for (const Vertex& vertex : mesh.vertices) middle += vertex.position * scale;
    middle /= static_cast<float>(mesh.vertices.size());

    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices)
        hull->addPoint(toBullet(vertex.position * scale - middle), false);
    // The points were added without updating the bounds, so these are worked out once, after the
    // margin that they include.
    hull->optimizeConvexHull();
    hull->setMargin(hullMargin);
    hull->recalcLocalAabb();
    offset_.setOrigin(toBullet(middle));
    shapes_.push_back(std::move(hull));
}

void Solid::addTriangles(const Mesh& mesh, Vec3 scale) {
    // The triangle shape keeps a pointer to this mesh, so it must live as long as the shape does.
    triangles_ = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::uint32_t index) {
        return toBullet(mesh.vertices.at(index).position * scale);
    };
    for (const auto& part : mesh.parts)
        for (std::size_t i = 0; i + 2 < part.size(); i += 3)
            triangles_->addTriangle(corner(part[i]), corner(part[i + 1]), corner(part[i + 2]));
    if (triangles_->getNumTriangles() > 0)
        shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true));
}

void Solid::addTerrain(const TerrainData& terrain) {
    const auto [low, high] = std::ranges::minmax(terrain.heights);
    // Unflipped, its cells are split along the same diagonal as the drawn ones.
    auto field = std::make_unique<btHeightfieldTerrainShape>(terrain.points.x, terrain.points.y,
                                                             terrain.heights.data(), low, high, 1, false);
    field->setLocalScaling({terrain.cellSize().x, 1, terrain.cellSize().y});
    // Bullet centres a height field on its bounds: heights from 2 to 10 need an origin 6 up. The
    // node's scale plays no part for terrain.
    offset_.setOrigin({terrain.size.x / 2, (low + high) / 2, terrain.size.y / 2});
    shapes_.push_back(std::move(field));
}

void Solid::addList(const ShapeList& list, Vec3 scale) {
    if (list.shapes.empty()) return;
    auto whole = std::make_unique<btCompoundShape>(true, static_cast<int>(list.shapes.size()));
    // The compound holds bare pointers to its children, which `shapes_` owns; growing that vector
    // moves the owners, not the shapes.
    for (const Shape& shape : list.shapes)
        whole->addChildShape(toBullet(shape.center * scale, shape.rotation), &addPlain(shape, scale));
    shapes_.push_back(std::move(whole));
}

}  // namespace vesk::physics
