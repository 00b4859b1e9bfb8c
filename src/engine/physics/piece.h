#pragma once

#include "engine/physics/solid.h"

namespace vesk::physics {

class Body;
struct Piece;

/// Something in the broad phase: a body with its pieces, or one piece of scenery, or one trigger.
struct Presence : btRigidBody {
    Presence();
    static const Presence& of(const void* object) {
        return *static_cast<const Presence*>(static_cast<const btCollisionObject*>(object));
    }

    std::vector<Piece*> pieces;  ///< of a body: in the order of its compound's children
};

/// A live collider, as the simulation last saw it.
struct Piece {
    Collider& collider;
    std::uint64_t id;  ///< rises with each piece made, so that contacts come in a fixed order

    Body* body = nullptr;
    bool trigger = false;
    Geometry geometry;
    Vec3 scale;
    Mat4 withinBody{1};
    std::uint32_t poseVersion = 0;
    std::unique_ptr<Solid> solid;
    btTransform placement;            ///< of the shape: from its body's node, or in the world
    std::unique_ptr<Presence> alone;  ///< unless it is in its body's compound

    btCollisionShape* shape() const { return solid ? solid->shape() : nullptr; }
    btTransform pose() const;
    int layer() const;
    /// A stand-in for this piece alone, to put questions to.
    btCollisionObject probe() const;
};

}  // namespace vesk::physics
