#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joint_link.h"

namespace vesk::physics {

/// Everything that is simulated, kept in step with the components that stand for it.
class World {
public:
    explicit World(Game& game);
    ~World();
    static World& of(const Component& component);

    Vec3 gravity;
    LayerMask castLayers;
    ContactRules rules;

    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);
    void add(Joint& joint);
    void remove(Joint& joint);
    void regroup() { regroup_ = true; }  ///< something has a new parent

    const Piece* pieceOf(const Collider& collider);
    const JointLink* linkOf(const Joint& joint) const;
    btDiscreteDynamicsWorld& dynamics();

    /// Takes in what has come, gone or changed parents; cheap when nothing has.
    void catchUp();
    void step();
    void show(float share);  ///< puts the bodies' nodes that share of the way through the last step

private:
    struct Library;

    void assignBodies();
    void readScene();
    void refresh(Piece& piece);
    void detach(Piece& piece);
    void rebuild(Body& body);
    void withdraw(Body& body);
    void moveAlone(Piece& piece);
    void wakeAround(const btCollisionObject& object);

    Game& game_;
    std::unique_ptr<Library> library_;
    std::vector<Body*> bodies_;  // those nearer the root first
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::vector<WheelCollider*> wheels_;
    std::vector<std::unique_ptr<JointLink>> links_;
    Contacts contacts_;
    std::uint64_t piecesMade_ = 0;
    bool regroup_ = false;
};

}  // namespace vesk::physics
