/*
 * Reports a collider's switching on and off, its end and its moves in the tree to the physics
 * world, and reads its bounds back from the piece the world keeps for it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace vesk {
using namespace physics;

void Collider::onEnable() { World::of(*this).add(*this); }
void Collider::onDisable() { World::of(*this).remove(*this); }
void Collider::onDestroy() { World::of(*this).rules.forget(*this); }
void Collider::onParentChanged() { World::of(*this).regroup(); }

Ref<RigidBody> Collider::attachedBody() const { return node().getInParents<RigidBody>(); }

ColliderBounds Collider::bounds() const {
    const Piece* piece = World::of(*this).pieceOf(*this);
    // Without a piece or its shape, both corners are the node's position, so the size is zero.
    if (!piece || !piece->shape()) return {node().position(), node().position()};
    btVector3 low, high;
    piece->shape()->getAabb(piece->pose(), low, high);
    return {fromBullet(low), fromBullet(high)};
}

Geometry CapsuleCollider::geometry() const {
    // A capsule stands along y: a quarter turn about z lays it along x, and one about x lays it
    // along z.
    const Vec3 tilt{direction == Direction::Z ? 90 : 0, 0, direction == Direction::X ? 90 : 0};
    const auto kind = flatEnds ? Shape::Kind::Cylinder : Shape::Kind::Capsule;
    return {Shape{kind, center, {2 * radius, height, 2 * radius}, fromEuler(tilt)}};
}

Node& Collision::node() const { return body() ? body()->node() : collider.node(); }

}  // namespace vesk
