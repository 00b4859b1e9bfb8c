#pragma once

#include <map>
#include <set>

#include "engine/physics/piece.h"
#include "engine/scene/layers.h"

namespace vesk::physics {

/// Which colliders meet, and which pass through each other.
class ContactRules {
public:
    void ignoreLayers(int layer, int other, bool ignore);
    void ignorePair(const Collider& one, const Collider& other, bool ignore);
    void forget(const Collider& collider);

    LayerMask metBy(int layer) const { return layers_.at(layer); }
    bool meet(const Piece& one, const Piece& other) const;

private:
    std::array<LayerMask, 32> layers_;
    std::set<std::pair<const Collider*, const Collider*>> ignored_;  // in both orders
};

/// Applies the rules and the materials to each contact point, piece by piece.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    ContactDispatcher(btCollisionConfiguration& configuration, const ContactRules& rules);

    bool needsCollision(const btCollisionObject* one, const btCollisionObject* other) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    const ContactRules& rules_;
};

bool overlap(btCollisionWorld& world, btCollisionObject one, btCollisionObject other);

/// Calls back for each piece whose body's box, or own, reaches into this box.
void visitPieces(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                 const std::function<void(const Piece&)>& visitor);

/// Remembers what touches what, and tells the components when that begins, lasts and ends.
class Contacts {
public:
    void gatherTouches(btDispatcher& dispatcher);
    void gatherOverlaps(const Piece& trigger, btCollisionWorld& world, const ContactRules& rules);
    void report();

private:
    /// As the first of the two sees it.
    struct Touch {
        Ref<Collider> first, second;
        bool trigger = false;
        Vec3 relativeVelocity, impulse;
        std::vector<ContactPoint> points;
    };
    enum Stage { Enter, Stay, Exit };
    using Touches = std::map<std::pair<std::uint64_t, std::uint64_t>, Touch>;

    Touch& touchOf(const Piece& first, const Piece& second);
    static void tell(const Touch& touch, Stage stage, bool toFirst);

    Touches now_, before_;
};

}  // namespace vesk::physics
