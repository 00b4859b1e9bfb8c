#pragma once

#include "engine/core/resources.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigid_body.h"

namespace vesk {

struct Mesh;
struct TerrainData;

/// A plain solid.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size{1};  ///< of the box around it; capsules and cylinders stand along y
    Quat rotation;

    bool operator==(const Shape&) const = default;
    RECORD(Shape, FIELDS(kind, center, size, rotation))
};

/// Many solids that never move, such as a wood's trunks and rocks.
struct ShapeList {
    std::vector<Shape> shapes;
    RECORD(ShapeList, FIELDS(shapes))
};

/// What a collider is made of: whichever asset is set, or else the plain shape.
struct Geometry {
    std::optional<Shape> shape;
    Asset<Mesh> mesh;
    bool convex = false;
    Asset<TerrainData> terrain;
    Asset<ShapeList> list;

    bool operator==(const Geometry&) const = default;
};

/// An upright box in the world.
struct ColliderBounds {
    Vec3 min, max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

/// Something to bump into or, as a trigger, to enter. With no body above it, it is part of the scenery.
///
/// Fields, the node's layer and its pose may be written at any time, and hold from the next step.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< it meets a collider only if one of the two has a body
    Asset<PhysicMaterial> material;

    Ref<RigidBody> attachedBody() const;
    ColliderBounds bounds() const;
    virtual Geometry geometry() const = 0;

    COMPONENT(Collider, FIELDS(isTrigger, material))

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;  // pairs that ignore each other stay so while switched off
    void onParentChanged() override;
};

class BoxCollider final : public Collider {
public:
    Vec3 center, size{1};

    Geometry geometry() const override { return {Shape{Shape::Kind::Box, center, size}}; }
    DERIVED_COMPONENT(BoxCollider, Collider, FIELDS(center, size))
};

class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    Geometry geometry() const override { return {Shape{Shape::Kind::Sphere, center, Vec3(2 * radius)}}; }
    DERIVED_COMPONENT(SphereCollider, Collider, FIELDS(center, radius))
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };
    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
    Direction direction = Direction::Y;
    bool flatEnds = false;  ///< makes it a cylinder

    Geometry geometry() const override;
    DERIVED_COMPONENT(CapsuleCollider, Collider, FIELDS(center, radius, height, direction, flatEnds))
};

/// A mesh's triangles. As a trigger, on a body or with `convex`, it is the hull around them.
class MeshCollider final : public Collider {
public:
    Asset<Mesh> mesh;
    bool convex = false;

    Geometry geometry() const override { return {.mesh = mesh, .convex = convex || isTrigger}; }
    DERIVED_COMPONENT(MeshCollider, Collider, FIELDS(mesh, convex))
};

/// The ground of a terrain. Its node is neither turned nor scaled.
class TerrainCollider final : public Collider {
public:
    Asset<TerrainData> data;

    Geometry geometry() const override { return {.terrain = data}; }
    DERIVED_COMPONENT(TerrainCollider, Collider, FIELDS(data))
};

/// Hundreds of still solids for the price of one collider.
class SceneryCollider final : public Collider {
public:
    Asset<ShapeList> list;

    Geometry geometry() const override { return {.list = list}; }
    DERIVED_COMPONENT(SceneryCollider, Collider, FIELDS(list))
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< away from the other collider
};

/// One collider's touch of another, as one of the two sees it.
struct Collision {
    Collider& collider;  ///< the other one
    Collider& own;
    Vec3 relativeVelocity;               ///< the other's velocity less ours, before the blow
    Vec3 impulse;                        ///< on our side, N·s in this step
    std::vector<ContactPoint> contacts;  ///< at least one, except on leaving

    Ref<RigidBody> body() const { return collider.attachedBody(); }
    Node& node() const;  ///< the other's body's node, or with no body its collider's
};

}  // namespace vesk
