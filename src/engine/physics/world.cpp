/*
 * Keeps a Bullet world in step with the scene's nodes and advances it. Components register bodies,
 * colliders, wheels and joints in lists; the next reading of the scene assigns pieces and wheels
 * to the nearest body above them, refreshes shapes and rebuilds the bodies that need it. A step
 * then applies joints, forces and wheels, runs the sub-steps while gathering touches, writes the
 * results to the nodes and reports contacts. Grouping has to come before refreshing, and
 * refreshing before rebuilding, since each works on what the one before it left in the pieces and
 * bodies.
 */
#include "engine/physics/world.h"

#include "engine/core/pose.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_solver.h"
#include "engine/scene/game.h"

namespace vesk::physics {
namespace {

constexpr int solverIterations = 20;

struct WorldSettings {
    Vec3 gravity;
    LayerMask castLayers;
    std::map<std::string, LayerMask> passThrough;
    RECORD(WorldSettings, FIELDS(gravity, castLayers, passThrough))
};

/// Leaves the sub-steps, gravity and the clearing of forces to us.
struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Bypasses stepSimulation, so a force set before the sub-steps keeps acting through all of
    // them until something clears it.
    void advance() {
        getDispatchInfo().m_timeStep = subStep;
        internalSingleStepSimulation(subStep);
    }
};

// Bullet allocates these pools whole at the start. By default it falls back to the heap when one
// runs out, so 512 is no limit on contacts.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

int depthOf(const Node& node) { return node.parent() ? 1 + depthOf(*node.parent()) : 0; }

// The search starts at the node itself and passes over a RigidBody that is not live, so the next
// live one further up takes its place.
Body* bodyAbove(const Node& node) {
    if (const Ref<RigidBody> own = node.get<RigidBody>(); own && own->live()) return &own->body();
    return node.parent() ? bodyAbove(*node.parent()) : nullptr;
}

/// From local poses alone, so that it stays exactly the same while the body moves.
Mat4 poseWithin(const Node& node, const Node& ancestor) {
    // The ancestor's own local pose is left out. It must be the node or lie above it, or the
    // recursion runs past the root.
    if (&node == &ancestor) return Mat4{1};
    return poseWithin(*node.parent(), ancestor) *
           poseMatrix(node.localPosition(), node.localRotation(), node.localScale());
}

}  // namespace

struct World::Library {
    explicit Library(const ContactRules& rules) : dispatcher(configuration, rules) {}

    // The order matters: each member is built from those above it, and destroyed before them.
    btDefaultCollisionConfiguration configuration{smallPools()};
    ContactDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

World::World(Game& game) : game_(game), library_(std::make_unique<Library>(rules)) {
    const auto settings = read<WorldSettings>(game.resources.file("settings", "physics"), game.resources);
    gravity = settings.gravity;
    castLayers = settings.castLayers;
    // Each set bit is one layer to ignore: a mask with bits 3 and 5 gives two calls, with `other`
    // 3 and then 5.
    for (const auto& [name, others] : settings.passThrough)
        for (int other = 0; other < 32; ++other)
            if (others.has(other)) rules.ignoreLayers(layerNamed(game.resources, name), other, true);
    dynamics().getSolverInfo().m_numIterations = solverIterations;
    // Overlaps are undone without giving speed, or whatever lands hard would hop.
    dynamics().getSolverInfo().m_splitImpulsePenetrationThreshold = -0.002f;
    // Bullet now updates the boxes of active objects only, so whatever moves a sleeping one must
    // call updateSingleAabb itself.
    dynamics().setForceUpdateAllAabbs(false);
}

World::~World() = default;

World& World::of(const Component& component) { return component.game().shared<Physics>().world(); }

btDiscreteDynamicsWorld& World::dynamics() { return library_->dynamics; }

void World::add(Body& body) {
    bodies_.push_back(&body);
    body.outdated = regroup_ = true;
}

// Joints are untied and pieces detached while the body is still whole. The pieces stay registered,
// and regrouping may give them to a body further up.
void World::remove(Body& body) {
    for (const auto& link : links_)
        if (link->ties(body)) link->untie();
    for (const auto& piece : pieces_)
        if (piece->body == &body) detach(*piece);
    withdraw(body);
    body.wheels.clear();
    std::erase(bodies_, &body);
    regroup_ = true;
}

void World::add(Collider& collider) {
    pieces_.push_back(std::make_unique<Piece>(collider, ++piecesMade_));
    regroup_ = true;
}

// The collider must have been added before. Detaching comes before erasing, because Bullet may
// still hold a pointer to the object that the piece owns.
void World::remove(Collider& collider) {
    const auto found =
        std::ranges::find(pieces_, &collider, [](const auto& each) { return &each->collider; });
    detach(**found);
    pieces_.erase(found);
    regroup_ = true;
}

void World::add(WheelCollider& wheel) {
    wheels_.push_back(&wheel);
    regroup_ = true;
}

// Both lists drop the wheel at once, so no body is left with a dangling pointer and nothing needs
// regrouping.
void World::remove(WheelCollider& wheel) {
    std::erase(wheels_, &wheel);
    for (Body* body : bodies_) std::erase(body->wheels, &wheel);
}

void World::add(Joint& joint) { links_.push_back(std::make_unique<JointLink>(joint, dynamics())); }

void World::remove(Joint& joint) {
    std::erase_if(links_, [&](const auto& link) { return &link->joint == &joint; });
}

// Catches up first, so that a collider added since the last step already has its body and shape.
const Piece* World::pieceOf(const Collider& collider) {
    catchUp();
    for (const auto& piece : pieces_)
        if (&piece->collider == &collider) return piece.get();
    return nullptr;
}

const JointLink* World::linkOf(const Joint& joint) const {
    for (const auto& link : links_)
        if (&link->joint == &joint) return link.get();
    return nullptr;
}

// Works on the boxes in the broadphase, so an object that is not in the world wakes nothing.
void World::wakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* box = object.getBroadphaseHandle();
    for (Body* body : bodies_)
        if (const btBroadphaseProxy* other = body->rigid.getBroadphaseHandle(); box && other)
            if (TestAabbAgainstAabb2(box->m_aabbMin, box->m_aabbMax, other->m_aabbMin, other->m_aabbMax))
                body->rigid.activate();
}

void World::withdraw(Body& body) {
    if (!std::exchange(body.inWorld, false)) return;
    // Waking comes before removal, which takes away the box it relies on. Otherwise a body asleep
    // on top of this one would stay hanging in the air.
    wakeAround(body.rigid);
    dynamics().removeRigidBody(&body.rigid);
}

// A piece is either an object of its own or part of a body's shape. In the second case the body
// leaves the world until it is rebuilt, since its shape has lost a part.
void World::detach(Piece& piece) {
    if (piece.alone) {
        if (!piece.trigger) wakeAround(*piece.alone);
        dynamics().removeCollisionObject(piece.alone.get());
    } else if (piece.body) {
        withdraw(*piece.body);
        std::erase(piece.body->rigid.pieces, &piece);
        piece.body->outdated = true;
    }
    piece.alone = nullptr;
    piece.solid = nullptr;
    piece.body = nullptr;
}

void World::rebuild(Body& body) {
    withdraw(body);
    body.rebuild();
    // Bullet pairs two objects only if each one's mask accepts the other's group. Kinematic bodies
    // and scenery accept just the default group, so they meet dynamic bodies but never each other.
    const int kind = body.dynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::KinematicFilter;
    const int meets = body.dynamic() ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    dynamics().addRigidBody(&body.rigid, kind, meets);
    body.inWorld = true;
}

// The box is updated before the waking, which thus reaches the bodies at the new place.
void World::moveAlone(Piece& piece) {
    piece.alone->setWorldTransform(piece.pose());
    dynamics().updateSingleAabb(piece.alone.get());
    if (!piece.trigger) wakeAround(*piece.alone);
}

void World::refresh(Piece& piece) {
    const Node& node = piece.collider.node();
    Body* body = piece.body;
    Geometry geometry = piece.collider.geometry();
    // A mesh within a body is made convex here, before the comparison, so that it does not look
    // changed at every step.
    geometry.convex |= body && geometry.mesh;
    const Mat4 withinBody = body ? poseWithin(node, body->owner.node()) : Mat4{1};
    const bool same = piece.solid && geometry == piece.geometry &&
                      piece.trigger == piece.collider.isTrigger && withinBody == piece.withinBody &&
                      node.scale() == piece.scale;
    // A piece within a body is placed relative to it, so the body's motion alone changes nothing
    // here. A piece without one also has to follow its node.
    if (same && (body || node.poseVersion() == piece.poseVersion)) return;

    if (!same) {
        // This clears the piece's body, which is why a local copy was taken and is put back below.
        detach(piece);
        piece.solid = std::make_unique<Solid>(geometry, node.scale());
    }
    piece.body = body;
    piece.trigger = piece.collider.isTrigger;
    piece.geometry = std::move(geometry);
    piece.scale = node.scale();
    piece.withinBody = withinBody;
    piece.poseVersion = node.poseVersion();
    const Node* frame = body ? &body->owner.node() : nullptr;
    // The offset is in the body's own units and needs its scale: a collider 1 along x in a body
    // scaled by 2 sits 2 away.
    piece.placement = (frame ? toBullet(Vec3(withinBody[3]) * frame->scale(),
                                        conjugate(frame->rotation()) * node.rotation())
                             : toBullet(node.position(), node.rotation())) *
                      piece.solid->offset();
    if (!piece.shape()) return;
    // Only a piece without a body gets here unchanged in shape, and it has its own object to move.
    if (same) return moveAlone(piece);

    if (body && !piece.trigger) {
        if (!piece.shape()->isConvex()) throw std::runtime_error("scenery cannot be part of a body");
        body->rigid.pieces.push_back(&piece);
        body->outdated = true;
        return;
    }
    piece.alone = std::make_unique<Presence>();
    piece.alone->pieces = {&piece};
    piece.alone->setCollisionShape(piece.shape());
    piece.alone->setWorldTransform(piece.pose());
    piece.alone->forceActivationState(ISLAND_SLEEPING);
    // Triggers pair with nothing: they are asked once a step.
    dynamics().addCollisionObject(piece.alone.get(), btBroadphaseProxy::StaticFilter,
                                  piece.trigger ? 0 : btBroadphaseProxy::DefaultFilter);
}

void World::assignBodies() {
    // Parents come first, because show writes nodes in this order and a parent written later would
    // carry its children off.
    std::ranges::stable_sort(bodies_, {}, [](const Body* body) { return depthOf(body->owner.node()); });
    for (const auto& piece : pieces_) {
        Body* body = bodyAbove(piece->collider.node());
        // Skipping unchanged pieces spares their bodies a rebuild.
        if (body == piece->body) continue;
        detach(*piece);
        piece->body = body;
    }
    for (Body* body : bodies_) body->wheels.clear();
    for (WheelCollider* wheel : wheels_)
        if (Body* body = bodyAbove(wheel->node())) body->wheels.push_back(wheel);
}

void World::readScene() {
    if (std::exchange(regroup_, false)) assignBodies();
    for (Body* body : bodies_) body->readNode();
    for (const auto& piece : pieces_) piece->collider.guard([&] { refresh(*piece); });
    for (Body* body : bodies_) {
        if (body->needsRebuilding()) rebuild(*body);
        if (body->rigid.isActive()) dynamics().updateSingleAabb(&body->rigid);
    }
}

// Reacts to changed membership only; nodes that merely moved wait for the next step.
void World::catchUp() {
    if (regroup_) readScene();
}

void World::step() {
    readScene();
    for (const auto& link : links_) link->joint.guard([&] { link->update(); });
    for (Body* body : bodies_) body->beginStep(gravity);
    // Wheels turn their impulses into forces on the body, so they are solved before the sub-steps
    // that apply them.
    for (Body* body : bodies_)
        if (!body->wheels.empty()) WheelSolver(*this, *body).solve();
    for (int i = 0; i < subSteps; ++i) {
        library_->dynamics.advance();
        // Gathered after every sub-step, so that a touch lasting only one of them is still
        // noticed.
        contacts_.gatherTouches(library_->dispatcher);
    }
    for (Body* body : bodies_) {
        body->jointForce = body->jointTorque = {};
        if (!body->endStep()) game_.log.error("{}: its motion was not finite", body->owner.node().path());
    }
    for (const auto& link : links_) link->endStep();
    show(1);
    // Only triggers have both an object of their own and a body. They must follow it before the
    // overlaps are asked for.
    for (const auto& piece : pieces_)
        if (piece->alone && piece->body) moveAlone(*piece);
    for (const auto& piece : pieces_)
        if (piece->alone && piece->trigger) contacts_.gatherOverlaps(*piece, dynamics(), rules);
    contacts_.report();
}

void World::show(float share) {
    // All nodes are read before any is written, because writing a parent also moves the nodes
    // below it.
    for (Body* body : bodies_) body->readNode();
    for (Body* body : bodies_) body->writeNode(share);
    // A kinematic body within a moving one has been carried along, which the next reading takes in.
    for (Body* body : bodies_)
        if (body->dynamic()) body->noteNode();
}

}  // namespace vesk::physics
