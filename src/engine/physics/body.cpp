/*
 * Keeps a Bullet rigid body and its scene node in agreement from step to step. For a dynamic body,
 * `beginStep` copies the pose `now_` into `before_`, `endStep` reads the new one back, and
 * `writeNode` puts a blend of the two on the node. `noteNode` records what the node then shows, so
 * that `readNode` can tell a later write by the game from the simulation's own. A kinematic body
 * goes the other way: its node leads, and `followNode` works out the velocity.
 */
#include "engine/physics/body.h"

#include "engine/scene/node.h"

namespace vesk::physics {
namespace {

constexpr float lightest = 0.001f;     // kg
constexpr float restingSpeed = 0.05f;  // m/s and rad/s, below which a body falls asleep
constexpr float longestGlide = 3;      // m in a step; a kinematic body that goes further has jumped
constexpr float fastest = 400;         // m/s

/// How the mass is spread, taking each piece for the box around it.
struct Spread {
    Vec3 center;
    Vec3 inertia{0.4f};  ///< for each kilogram; with no piece, that of a ball
};

// Each piece weighs in by the volume of its box. Its own inertia is turned into the node's axes,
// keeping the diagonal only, and the scatter of the pieces around the common centre adds the rest.
// Two cubes of 1 m at x = -1 and x = 1 have a scatter of 1 along x, so each kilogram gets 1/6
// about x and 1/6 + 1 about y and z.
Spread spreadOf(const std::vector<Piece*>& pieces) {
    if (pieces.empty()) return {};
    float volume = 0;
    Vec3 moment, squares, own;
    for (const Piece* piece : pieces) {
        btVector3 low, high, inertia;
        piece->shape()->getAabb(btTransform::getIdentity(), low, high);
        const Vec3 size = fromBullet(high - low), at = fromBullet(piece->placement.getOrigin());
        const float share = size.x * size.y * size.z;
        piece->shape()->calculateLocalInertia(share, inertia);
        const btMatrix3x3& turn = piece->placement.getBasis();
        const btMatrix3x3 tensor = turn.scaled(inertia) * turn.transpose();
        own += Vec3{tensor[0][0], tensor[1][1], tensor[2][2]};
        volume += share;
        moment += at * share;
        squares += at * at * share;
    }
    const Vec3 center = moment / volume;
    const Vec3 apart = glm::max(squares / volume - center * center, 0.f);
    return {center, own / volume + Vec3{apart.y + apart.z, apart.x + apart.z, apart.x + apart.y}};
}

}  // namespace

Presence::Presence() : btRigidBody(0, nullptr, nullptr) { setFlags(BT_DISABLE_WORLD_GRAVITY); }

btTransform Piece::pose() const { return body ? body->nodePose() * placement : placement; }

int Piece::layer() const { return collider.node().layer; }

btCollisionObject Piece::probe() const {
    btCollisionObject object;
    object.setCollisionShape(shape());
    object.setWorldTransform(pose());
    return object;
}

Body::Body(RigidBody& component) : owner(component) {
    rigid.setSleepingThresholds(restingSpeed, restingSpeed);
    place({owner.node().position(), owner.node().rotation()});
    before_ = now_;
    noteNode();
}

// Bullet takes a mass of 0 for a body that cannot be moved, so the mass is raised to at least
// `lightest`.
Body::Settings Body::settings() const {
    return {std::max(owner.mass, lightest), owner.inertiaScale, owner.isKinematic, owner.centerOfMass,
            owner.inertiaTensor};
}

btTransform Body::nodePose() const { return rigid.getWorldTransform() * toBullet(-center_, Quat{}); }

void Body::place(const Pose& pose) {
    now_ = pose;
    const btTransform frame = toBullet(pose.position + pose.rotation * center_, pose.rotation);
    rigid.setWorldTransform(frame);
    rigid.setInterpolationWorldTransform(frame);
    rigid.updateInertiaTensor();
}

void Body::rebuild() {
    // `dynamic()` still speaks for the last build here, so this catches a body that was kinematic
    // or is about to be. A built mass of 0 means that there was no build yet, since `settings`
    // gives at least `lightest`, and then a linear velocity set beforehand stays.
    if (!dynamic() || owner.isKinematic) {
        rigid.setLinearVelocity(built_.mass > 0 ? btVector3(0, 0, 0) : rigid.getLinearVelocity());
        rigid.setAngularVelocity({0, 0, 0});
    }
    built_ = settings();
    outdated = false;
    ++revision;

    const Spread spread = spreadOf(rigid.pieces);
    center_ = built_.center.value_or(spread.center);
    compound_ = std::make_unique<btCompoundShape>();
    for (const Piece* piece : rigid.pieces)
        compound_->addChildShape(toBullet(-center_, Quat{}) * piece->placement, piece->shape());
    rigid.setCollisionShape(compound_.get());

    const Vec3 inertia = built_.inertia.value_or(spread.inertia * built_.mass) * built_.inertiaScale;
    rigid.setMassProps(dynamic() ? built_.mass : 0, toBullet(dynamic() ? inertia : Vec3{}));
    rigid.setCollisionFlags(dynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // Only a dynamic body without wheels may fall asleep. The plain setter does not lead back out
    // of `DISABLE_DEACTIVATION`, so the state is forced.
    rigid.forceActivationState(dynamic() && wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    rigid.setDeactivationTime(0);
    place(now_);
}

bool Body::readNode() {
    const Node& node = owner.node();
    if (node.poseVersion() == shownVersion_) return false;
    // The node lags behind the body, so only what was really written is taken.
    const bool moved = distance(node.position(), shown_.position) > 1e-5f;
    const bool turned = length(node.rotation() - shown_.rotation) > 1e-6f;
    if (!moved && !turned) return false;
    place({moved ? node.position() : now_.position, turned ? node.rotation() : now_.rotation});
    if (dynamic()) {
        // The written half of the pose shows at once, with no blending from the old place. A
        // kinematic body keeps its `before_`, from which `followNode` gets the velocity.
        before_ = {moved ? now_.position : before_.position, turned ? now_.rotation : before_.rotation};
        rigid.activate();
    }
    noteNode();
    return true;
}

void Body::followNode() {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    // A move of 3 m or more gives no velocity, so a jump does not count as a very fast push.
    if (before_ != now_ && distance(before_.position, now_.position) < longestGlide) {
        const btTransform from = toBullet(before_.position + before_.rotation * center_, before_.rotation);
        btTransformUtil::calculateVelocity(from, rigid.getWorldTransform(), physicsStep, linear, angular);
    }
    rigid.setLinearVelocity(linear);
    rigid.setAngularVelocity(angular);
}

void Body::beginStep(Vec3 gravity) {
    if (dynamic()) {
        rigid.setLinearFactor(toBullet(1.f - owner.freezePosition));
        rigid.setAngularFactor(toBullet(1.f - owner.freezeRotation));
        rigid.setGravity(toBullet(owner.useGravity ? gravity : Vec3{}));
        const auto slowed = [](const btVector3& velocity, float drag, Vec3 frozen, float most) {
            // Limited to 0, so a strong drag stops the body and does not turn it round.
            const float kept = clamp01(1 - drag * physicsStep);
            return toBullet(clampLength(fromBullet(velocity) * (1.f - frozen) * kept, most));
        };
        rigid.setLinearVelocity(slowed(rigid.getLinearVelocity(), owner.drag, owner.freezePosition, fastest));
        rigid.setAngularVelocity(slowed(rigid.getAngularVelocity(), owner.angularDrag, owner.freezeRotation,
                                        owner.maxAngularVelocity));
        if (rigid.isActive()) rigid.applyGravity();
    } else {
        followNode();
    }
    // Has to come after `followNode`, which would otherwise find no motion.
    before_ = now_;
    // Drag is already in this velocity; gravity is not, being only a force so far.
    velocityBefore = fromBullet(rigid.getLinearVelocity());
}

bool Body::endStep() {
    rigid.clearForces();
    if (!dynamic() || !rigid.isActive()) return true;
    const btTransform pose = nodePose();
    now_ = {fromBullet(pose.getOrigin()), fromBullet(pose.getRotation())};
    if (isFinite(now_.position) && isFinite(now_.rotation)) return true;
    // Goes back to the pose from the start of the step and drops the velocities, which may not be
    // finite either.
    place(before_);
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    return false;
}

void Body::writeNode(float share) {
    if (!dynamic()) return;
    Node& node = owner.node();
    const bool between = owner.interpolate && share < 1 && before_ != now_;
    const Pose pose = between ? Pose{lerp(before_.position, now_.position, share),
                                     slerp(before_.rotation, now_.rotation, share)}
                              : now_;
    if (pose.position != node.position() || pose.rotation != node.rotation())
        node.setPose(pose.position, pose.rotation);
}

void Body::noteNode() {
    const Node& node = owner.node();
    shown_ = {node.position(), node.rotation()};
    shownVersion_ = node.poseVersion();
}

}  // namespace vesk::physics
