#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/piece.h"

namespace vesk::physics {

using PieceTest = std::function<bool(const Piece&)>;

/// A ray, or a shape that is swept along one.
struct Sweep {
    Vec3 from, to;
    const btConvexShape* shape = nullptr;
    Quat rotation;
};

struct PieceHit {
    const Piece* piece;
    Vec3 point, normal;
    float share;  ///< of the way
};

std::optional<PieceHit> nearestHit(btCollisionWorld& world, const Sweep& sweep, const PieceTest& wanted);

}  // namespace vesk::physics
