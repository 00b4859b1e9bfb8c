// Rays, swept shapes and overlaps.
#include "engine/physics/casts.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace vesk::physics {
namespace {

constexpr float longestCast = 10000;  // m

/// Exact, where the library's iteration is centimetres out on a large box; wheels would feel that.
std::optional<PieceHit> rayOnBox(const Piece& piece, const Sweep& ray) {
    const btTransform pose = piece.pose();
    const Vec3 from = fromBullet(pose.invXform(toBullet(ray.from)));
    // Multiplied from this side, the rotation matrix turns the other way, into the box's axes. The
    // length stays, so a share of the ray means the same in both spaces.
    const Vec3 way = fromBullet(toBullet(ray.to - ray.from) * pose.getBasis());
    const Vec3 half = fromBullet(static_cast<const btBoxShape*>(piece.shape())->getHalfExtentsWithMargin());
    // The ray is inside the box while it is between both faces on every axis: `enter` is the last
    // entry and `leave` the first exit, both as shares of its length. From x = -5 over 10 m, a box
    // of half size 1 at the origin is entered at 0.4 and left at 0.6.
    float enter = 0, leave = 1;
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        // The ray does not move along this axis, so it either stays between the two faces or
        // misses, and there is nothing to divide by.
        if (way[i] == 0) {
            if (std::abs(from[i]) > half[i]) return {};
            continue;
        }
        const float face = -sign(way[i]) * half[i];
        leave = std::min(leave, (-face - from[i]) / way[i]);
        if (const float share = (face - from[i]) / way[i]; share >= enter) {
            enter = share;
            normal = {};
            normal[i] = -sign(way[i]);
        }
    }
    // No normal means that the ray passed into no face from its start on, as when it begins inside
    // the box, and that is no hit.
    if (normal == Vec3{} || enter > leave) return {};
    return PieceHit{&piece, mix(ray.from, ray.to, enter), fromBullet(pose.getBasis() * toBullet(normal)),
                    enter};
}

std::optional<PieceHit> hitOn(const Piece& piece, const Sweep& sweep) {
    if (!sweep.shape && piece.shape()->getShapeType() == BOX_SHAPE_PROXYTYPE) return rayOnBox(piece, sweep);
    btCollisionObject probe = piece.probe();
    const btTransform from = toBullet(sweep.from, sweep.rotation), to = toBullet(sweep.to, sweep.rotation);
    PieceHit hit{};
    if (sweep.shape) {
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(sweep.shape, from, to, &probe, piece.shape(),
                                            probe.getWorldTransform(), result, 0);
        if (!result.hasHit()) return {};
        hit = {&piece, fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction};
    } else {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(from, to, &probe, piece.shape(), probe.getWorldTransform(), result);
        if (!result.hasHit()) return {};
        hit = {&piece, fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction};
    }
    hit.normal = normalized(hit.normal);
    // A shape that already touches the piece at the start gives a share of 0 and is left out.
    return hit.share > 0 ? std::optional(hit) : std::nullopt;
}

void visitHits(btCollisionWorld& world, const Sweep& sweep, const PieceTest& wanted, auto&& visitor) {
    if (!isFinite(sweep.from) || !isFinite(sweep.to))
        throw std::runtime_error("refused a cast that is not finite");
    // A cast of no length finds nothing, even inside a piece.
    if (sweep.from == sweep.to) return;
    btVector3 low(0, 0, 0), high(0, 0, 0);
    // Builds the box around the whole sweep: a sphere of radius 1 going from x = 0 to x = 10 needs
    // -1 to 11. It only picks the candidates, and `hitOn` decides.
    if (sweep.shape) sweep.shape->getAabb(toBullet({}, sweep.rotation), low, high);
    low += toBullet(glm::min(sweep.from, sweep.to));
    high += toBullet(glm::max(sweep.from, sweep.to));
    visitPieces(world, low, high, [&](const Piece& piece) {
        if (!wanted(piece)) return;
        if (const auto hit = hitOn(piece, sweep)) visitor(*hit);
    });
}

// Calls `catchUp` on the world first, so the test has to be made before the pieces are visited, as
// its callers do. It holds `filter` by reference and must not outlive it.
PieceTest testOf(World& world, const CastFilter& filter) {
    world.catchUp();
    return [&filter, layers = filter.layers.value_or(world.castLayers)](const Piece& piece) {
        return layers.has(piece.layer()) && (filter.triggers || !piece.trigger) &&
               !(filter.ignore && piece.collider.node().isWithin(*filter.ignore));
    };
}

Sweep along(Vec3 origin, Vec3 direction, float distance, const btConvexShape* shape = nullptr,
            Quat rotation = {}) {
    // The direction's length does not count. An infinite distance becomes 10 km, which keeps the
    // far end finite, and a negative one becomes 0, which hits nothing.
    return {origin, origin + normalized(direction) * std::clamp(distance, 0.f, longestCast), shape, rotation};
}

RaycastHit published(const PieceHit& hit, const Sweep& sweep) {
    // A share of 0.25 on a cast of 40 m is a distance of 10 m.
    return {hit.piece->collider, hit.point, hit.normal, hit.share * distance(sweep.from, sweep.to)};
}

std::optional<RaycastHit> cast(World& world, const Sweep& sweep, const CastFilter& filter) {
    const auto hit = nearestHit(world.dynamics(), sweep, testOf(world, filter));
    return hit ? std::optional(published(*hit, sweep)) : std::nullopt;
}

}  // namespace

std::optional<PieceHit> nearestHit(btCollisionWorld& world, const Sweep& sweep, const PieceTest& wanted) {
    std::optional<PieceHit> nearest;
    visitHits(world, sweep, wanted, [&](const PieceHit& hit) {
        // No order of distance is relied on, so every hit is compared; of two equal shares the
        // first stays.
        if (!nearest || hit.share < nearest->share) nearest = hit;
    });
    return nearest;
}

}  // namespace vesk::physics

namespace vesk {
using namespace physics;

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float distance,
                                           const CastFilter& filter) {
    return cast(*world_, along(origin, direction, distance), filter);
}

std::optional<RaycastHit> Physics::linecast(Vec3 from, Vec3 to, const CastFilter& filter) {
    // The ends are taken as given, without the limit on length that `along` sets.
    return cast(*world_, {from, to}, filter);
}

std::optional<RaycastHit> Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                              const CastFilter& filter) {
    // The sweep holds only a pointer to the shape, so the shape has to live until `cast` is done.
    const btSphereShape sphere(radius);
    return cast(*world_, along(origin, direction, distance, &sphere), filter);
}

std::optional<RaycastHit> Physics::boxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction,
                                           float distance, const CastFilter& filter) {
    const btBoxShape box(toBullet(halfSize));
    return cast(*world_, along(center, direction, distance, &box, rotation), filter);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float distance,
                                            const CastFilter& filter) {
    const Sweep ray = along(origin, direction, distance);
    std::vector<RaycastHit> hits;
    // A piece gives at most one hit, so a collider appears once for each of its pieces that is
    // struck.
    visitHits(world_->dynamics(), ray, testOf(*world_, filter),
              [&](const PieceHit& hit) { hits.push_back(published(hit, ray)); });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, const CastFilter& filter) {
    const PieceTest wanted = testOf(*world_, filter);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBullet(center, Quat{}));
    std::vector<Ref<Collider>> found;
    // The box around the sphere picks the candidates, which can include pieces near its corners
    // that the sphere misses; `overlap` then decides.
    visitPieces(world_->dynamics(), toBullet(center - radius), toBullet(center + radius),
                [&](const Piece& piece) {
                    if (wanted(piece) && overlap(world_->dynamics(), probe, piece.probe()))
                        found.emplace_back(piece.collider);
                });
    return found;
}

}  // namespace vesk
