/*
 * Carries the game's reads and writes of a rigid body over to the Bullet body behind it. Setters
 * and pushes go through `current`, which first lets the world and the body take in what the game
 * has changed, then act on Bullet's body and wake it, as a sleeping one would not move. Velocity
 * reads go straight to Bullet, while pose reads take in the node first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/world.h"

namespace vesk {
using namespace physics;
namespace {

btVector3 checked(Vec3 value) {
    if (!isFinite(value)) throw std::runtime_error("refused a force or velocity that is not finite");
    return toBullet(value);
}

bool atOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// The body with all that the game has written taken in.
Body& current(const RigidBody& component) {
    Body& body = component.body();
    World& world = World::of(component);
    if (component.live() && body.needsRebuilding()) world.regroup();
    world.catchUp();
    body.readNode();
    return body;
}

}  // namespace

Body& RigidBody::body() const {
    // Made on first use and kept through disabling, so a velocity can be set before the component
    // is enabled.
    if (!body_) body_ = std::make_shared<Body>(const_cast<RigidBody&>(*this));
    return *body_;
}

void RigidBody::onEnable() { World::of(*this).add(body()); }
void RigidBody::onParentChanged() { World::of(*this).regroup(); }

void RigidBody::onDisable() {
    World::of(*this).remove(body());
    // The body outlives its time in the world, so without this its old motion would return on the
    // next enabling.
    body().rigid.setLinearVelocity({0, 0, 0});
    body().rigid.setAngularVelocity({0, 0, 0});
}

Vec3 RigidBody::velocity() const { return fromBullet(body().rigid.getLinearVelocity()); }
Vec3 RigidBody::angularVelocity() const { return fromBullet(body().rigid.getAngularVelocity()); }

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
    return velocity() + cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void RigidBody::setVelocity(Vec3 velocity) {
    current(*this).rigid.setLinearVelocity(checked(velocity));
    wakeUp();
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    current(*this).rigid.setAngularVelocity(checked(velocity));
    wakeUp();
}

void RigidBody::stop() {
    setVelocity({});
    setAngularVelocity({});
}

Vec3 RigidBody::position() const {
    body().readNode();
    return fromBullet(body().nodePose().getOrigin());
}

Quat RigidBody::rotation() const {
    body().readNode();
    return fromBullet(body().rigid.getOrientation());
}

Vec3 RigidBody::worldCenterOfMass() const {
    return fromBullet(current(*this).rigid.getCenterOfMassPosition());
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    // Checked before the early return, so a value that is not finite throws even on a kinematic
    // body. An acceleration of 3 on 2 kg becomes a push of 6.
    const btVector3 push = checked(ignoresMass(mode) ? force * mass : force);
    if (isKinematic || !live() || push.isZero()) return;
    btRigidBody& rigid = current(*this).rigid;
    atOnce(mode) ? rigid.applyCentralImpulse(push) : rigid.applyCentralForce(push);
    wakeUp();
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    btVector3 twist = checked(torque);
    if (isKinematic || !live() || twist.isZero()) return;
    btRigidBody& rigid = current(*this).rigid;
    // Inertia is known along the body's own axes: the vector times the matrix turns the torque
    // into them, and the matrix times the vector turns the scaled result back.
    if (const btMatrix3x3& axes = rigid.getWorldTransform().getBasis(); ignoresMass(mode))
        twist = axes * (twist * axes * rigid.getLocalInertia());
    atOnce(mode) ? rigid.applyTorqueImpulse(twist) : rigid.applyTorque(twist);
    wakeUp();
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Mass is multiplied in here and the mode reduced to match, because `addTorque` would scale an
    // acceleration by the inertia instead.
    const Vec3 push = ignoresMass(mode) ? force * mass : force;
    const ForceMode plain = atOnce(mode) ? ForceMode::Impulse : ForceMode::Force;
    addTorque(cross(worldPoint - worldCenterOfMass(), push), plain);
    addForce(push, plain);
}

void RigidBody::addExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 away = worldCenterOfMass() - origin;
    // Fades linearly with the distance to the centre of mass: 4 m away with a radius of 10 leaves
    // 0.6 of the force. The lift changes the direction but not this distance.
    const float strength = radius > 0 ? clamp01(1 - length(away) / radius) : 1;
    addForce(normalized(away + axis::up * lift) * force * strength, mode);
}

bool RigidBody::isSleeping() const { return !body().rigid.isActive(); }
void RigidBody::wakeUp() { body().rigid.activate(); }

}  // namespace vesk
