/*
 * Decides which pieces may touch, completes the library's contact points, and turns touches into
 * enter, stay and exit calls. The dispatcher first drops pairs of objects in which no two pieces
 * meet, then checks the points one by one, since an object can hold several pieces.
 * `gatherTouches` reads the points that are left, and `gatherOverlaps` adds what triggers contain;
 * both write to `now_`. `report` compares that with `before_`, so it has to follow all the
 * gathering of a step.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"
#include "engine/render/terrain_data.h"
#include "engine/scene/node.h"

namespace vesk::physics {
namespace {

constexpr float touchingGap = 0.005f;  // m
constexpr std::size_t mostPoints = 8;
constexpr float widestExactTrigger = 20;  // m; against terrain, a wider one is not worth its triangles

// The index counts children only in a compound shape. Otherwise it may be -1 or a triangle's
// number, and the clamp turns either into the single piece's 0. The list must not be empty.
const Piece& pieceAt(const btCollisionObject* object, int child) {
    const auto& pieces = Presence::of(object).pieces;
    return *pieces[std::clamp<std::ptrdiff_t>(child, 0, std::ssize(pieces) - 1)];
}

float combine(float one, float other, PhysicMaterial::Combine rule) {
    switch (rule) {
        case PhysicMaterial::Combine::Minimum: return std::min(one, other);
        case PhysicMaterial::Combine::Multiply: return one * other;
        case PhysicMaterial::Combine::Maximum: return std::max(one, other);
        case PhysicMaterial::Combine::Average: break;
    }
    return (one + other) / 2;
}

void applyMaterials(btManifoldPoint& point, const Collider& one, const Collider& other) {
    static const PhysicMaterial plain;
    const PhysicMaterial& a = one.material ? *one.material : plain;
    const PhysicMaterial& b = other.material ? *other.material : plain;
    // Where the two materials name different rules, the later enumerator wins, whichever collider
    // comes first. The order of `Combine` is therefore part of the behaviour.
    point.m_combinedFriction =
        combine(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    point.m_combinedRestitution =
        combine(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

/// The seam between two triangles is no wall, and the ground never pushes down.
void followSlope(btManifoldPoint& point, const Piece& ground, float side) {
    if (!ground.geometry.terrain) return;
    const Vec3 at = fromBullet(point.getPositionWorldOnB()) - ground.collider.node().position();
    // The library's normal points from the second object to the first. Ground that comes second
    // thus pushes along its own normal, and ground that comes first needs it reversed.
    point.m_normalWorldOnB = toBullet(ground.geometry.terrain->normalAt({at.x, at.z}) * side);
}

}  // namespace

void ContactRules::ignoreLayers(int layer, int other, bool ignore) {
    for (const auto& [from, to] : {std::pair{layer, other}, {other, layer}})
        layers_.at(from) = ignore ? layers_.at(from).without(to) : layers_.at(from).with(to);
}

void ContactRules::ignorePair(const Collider& one, const Collider& other, bool ignore) {
    // Both orders are stored, so `meet` finds a pair with one lookup, whichever way round it is
    // asked.
    for (const auto& pair : {std::pair{&one, &other}, {&other, &one}})
        ignore ? void(ignored_.insert(pair)) : void(ignored_.erase(pair));
}

// The set is keyed by address. A later collider at the same address would otherwise inherit the
// ignored pairs of this one.
void ContactRules::forget(const Collider& collider) {
    std::erase_if(ignored_,
                  [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

bool ContactRules::meet(const Piece& one, const Piece& other) const {
    return metBy(one.layer()).has(other.layer()) && !ignored_.contains({&one.collider, &other.collider});
}

ContactDispatcher::ContactDispatcher(btCollisionConfiguration& configuration, const ContactRules& rules)
    : btCollisionDispatcher(&configuration), rules_(rules) {
    setDispatcherFlags(0);  // the same contact gap for a pebble and a mountain
}

bool ContactDispatcher::needsCollision(const btCollisionObject* one, const btCollisionObject* other) {
    if (!btCollisionDispatcher::needsCollision(one, other)) return false;
    // One pair of pieces that meet is enough to keep the two objects. Points between their other
    // pieces are weeded out after the dispatch.
    for (const Piece* a : Presence::of(one).pieces)
        for (const Piece* b : Presence::of(other).pieces)
            if (rules_.meet(*a, *b)) return true;
    return false;
}

void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    for (int m = 0; m < getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *getManifoldByIndexInternal(m);
        // Removal moves the last point into the gap. Counting down, that point has already been
        // handled: with four points, removing 1 puts 3 in its place, and the loop goes on to 0.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const Piece& one = pieceAt(manifold.getBody0(), point.m_index0);
            const Piece& other = pieceAt(manifold.getBody1(), point.m_index1);
            if (!rules_.meet(one, other)) {
                manifold.removeContactPoint(i);
                continue;
            }
            applyMaterials(point, one.collider, other.collider);
            followSlope(point, one, -1);
            followSlope(point, other, 1);
        }
    }
}

bool overlap(btCollisionWorld& world, btCollisionObject one, btCollisionObject other) {
    struct Answer : btCollisionWorld::ContactResultCallback {
        bool yes = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Points can also be reported for shapes that are near but still apart; those have a
            // positive distance and do not count.
            yes |= point.getDistance() <= 0;
            return 0;
        }
    } answer;
    btVector3 low, high, otherLow, otherHigh;
    one.getCollisionShape()->getAabb(one.getWorldTransform(), low, high);
    other.getCollisionShape()->getAabb(other.getWorldTransform(), otherLow, otherHigh);
    if (!TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) return false;
    // The boxes are known to overlap here. Against a shape that is not convex, a first shape 24 m
    // wide along x is answered by that alone, while one of 18 m goes on to the exact test.
    if (!other.getCollisionShape()->isConvex() && high.x() - low.x() > widestExactTrigger) return true;
    world.contactPairTest(&one, &other, answer);
    return answer.yes;
}

void visitPieces(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                 const std::function<void(const Piece&)>& visitor) {
    struct Visit : btBroadphaseAabbCallback {
        const std::function<void(const Piece&)>* visitor;
        bool process(const btBroadphaseProxy* proxy) override {
            // The broadphase knows whole objects, so a visitor also gets pieces whose own shape
            // lies outside the box, and has to test each one itself.
            for (const Piece* piece : Presence::of(proxy->m_clientObject).pieces) (*visitor)(*piece);
            return true;
        }
    } visit;
    visit.visitor = &visitor;
    world.getBroadphase()->aabbTest(low, high, visit);
}

// Callers pass the lower id first, which gives a pair one key however the library orders its
// objects. The first call after a report fills the entry, and later points of the same pair add to
// it. A piece without a body counts as at rest: if the first moves at 3 m/s towards a wall, the
// relative velocity is 3 m/s the opposite way.
Contacts::Touch& Contacts::touchOf(const Piece& first, const Piece& second) {
    const auto [entry, fresh] = now_.try_emplace({first.id, second.id});
    const auto velocity = [](const Piece& piece) { return piece.body ? piece.body->velocityBefore : Vec3{}; };
    if (fresh)
        entry->second = {first.collider, second.collider, first.trigger || second.trigger,
                         velocity(second) - velocity(first)};
    return entry->second;
}

void Contacts::gatherTouches(btDispatcher& dispatcher) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            const Piece& one = pieceAt(manifold.getBody0(), point.m_index0);
            const Piece& other = pieceAt(manifold.getBody1(), point.m_index1);
            // A touch lasts across a wider gap than it takes to begin, or it would flicker.
            const bool touching = point.getDistance() <= touchingGap || point.getAppliedImpulse() > 0;
            // A point 8 mm apart without an impulse keeps a pair going that was in the last
            // report, but does not begin a new one.
            if (!touching && !before_.contains(std::minmax(one.id, other.id))) continue;
            const bool inOrder = one.id < other.id;
            Touch& touch = inOrder ? touchOf(one, other) : touchOf(other, one);
            // The entry is written as the lower id sees it, so the normal is turned round when
            // that piece is the library's second.
            const Vec3 normal = fromBullet(point.m_normalWorldOnB) * (inOrder ? 1.f : -1.f);
            touch.impulse += normal * point.getAppliedImpulse();
            // Only the list of points is capped; the impulse above still sums all of them.
            if (touch.points.size() < mostPoints)
                touch.points.push_back({fromBullet(point.getPositionWorldOnB()), normal});
        }
    }
}

void Contacts::gatherOverlaps(const Piece& trigger, btCollisionWorld& world, const ContactRules& rules) {
    const btBroadphaseProxy& box = *trigger.alone->getBroadphaseHandle();
    visitPieces(world, box.m_aabbMin, box.m_aabbMax, [&](const Piece& other) {
        // Equal bodies rule out the trigger itself, its body's other pieces and, as both are null,
        // scenery against scenery. Of two triggers the lower id takes the pair: trigger 7 skips
        // trigger 4 and leaves the test to it.
        if (other.body == trigger.body || (other.trigger && other.id < trigger.id)) return;
        if (!rules.meet(trigger, other) || !overlap(world, trigger.probe(), other.probe())) return;
        // Making the entry is all that is needed, as an overlap has no points and no impulse.
        trigger.id < other.id ? touchOf(trigger, other) : touchOf(other, trigger);
    });
}

void Contacts::tell(const Touch& touch, Stage stage, bool toFirst) {
    // A collider that has been switched off or destroyed leaves without a word.
    if (!touch.first || !touch.second) return;
    if (stage == Exit && !(touch.first->live() && touch.second->live())) return;
    Collider& own = toFirst ? *touch.first : *touch.second;
    Collider& other = toFirst ? *touch.second : *touch.first;
    const Ref<RigidBody> body = own.attachedBody();
    Node& whole = body ? body->node() : own.node();

    if (touch.trigger) {
        constexpr std::array calls{&Component::onTriggerEnter, &Component::onTriggerStay,
                                   &Component::onTriggerExit};
        const auto call = [&](Component& component) { (component.*calls[stage])(other); };
        // A trigger on a node below its body is heard on both nodes. The comparison keeps one on
        // the body's own node from being told twice.
        if (own.isTrigger && &own.node() != &whole) own.node().notify(call);
        whole.notify(call);
        return;
    }
    // Velocity, impulse and normals are stored as the first sees them, so the second gets them
    // negated. An exit still carries the velocity and impulse of the last step in which the pair
    // touched.
    const float side = toFirst ? 1 : -1;
    Collision collision{other, own, touch.relativeVelocity * side, touch.impulse * side};
    if (stage != Exit)
        for (const ContactPoint& each : touch.points)
            collision.contacts.push_back({each.point, each.normal * side});
    constexpr std::array calls{&Component::onCollisionEnter, &Component::onCollisionStay,
                               &Component::onCollisionExit};
    whole.notify([&](Component& component) { (component.*calls[stage])(collision); });
}

void Contacts::report() {
    const auto tellBoth = [](const Touch& touch, Stage stage) {
        tell(touch, stage, true);
        tell(touch, stage, false);
    };
    // A pair only in `before_` has ended, one only in `now_` is new, and one in both lasts.
    // Endings are told first.
    for (const auto& [pair, touch] : before_)
        if (!now_.contains(pair)) tellBoth(touch, Exit);
    for (const auto& [pair, touch] : now_) tellBoth(touch, before_.contains(pair) ? Stay : Enter);
    // Leaves `now_` empty for the next step; pairs left in it would never end.
    before_ = std::exchange(now_, {});
}

}  // namespace vesk::physics
