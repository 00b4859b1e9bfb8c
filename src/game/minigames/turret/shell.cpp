/*
 * Carries a shell from the shot to its removal. A tween moves it along a jump, then physics takes
 * over and it falls until something is struck or time runs out. Ray casts between steps and
 * collision contacts both lead to strike, so the collided flag and the list of cars hit keep one
 * impact from being handled twice. Whichever ends the shell, a strike or Vkonce, it lets go of the
 * trails, shows the effect and starts the delayed removal.
 */
#include "game/minigames/turret/shell.h"

#include "engine/animation/node_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/minigames/turret/camera_rig.h"
#include "game/minigames/turret/turret_gun.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

constexpr float dropSpeed = 150;       // m/s along the shell's axis, once the jump is over
constexpr float followingFrom = 0.5f;  // seconds after the shot
constexpr float followingFor = 3;      // seconds
constexpr float lostAfter = 4;         // seconds of falling that reach nothing
constexpr float wreckLift = 100, wreckSpin = 50, wreckRoll = 100;  // N and N·m, for one step

bool isShell(const Collider& collider) { return collider.node().root().tag() == "Bullet"; }

}  // namespace

void ProjectileMoveScript::onStart() {
    lastPosition_ = node().position();
    if (muzzleTemplate)
        scene().instantiate(*muzzleTemplate, {.position = node().position(),
                                              .rotation = lookRotation(node().forward() + offset)});
    start(showFollowCamera());
}

void ProjectileMoveScript::fly(Vec3 to, float height, float seconds) {
    RigidBody& body = *node().get<RigidBody>();
    // While the tween moves the shell, physics must not pull at it; the body becomes dynamic again
    // only when the jump is complete.
    body.isKinematic = true;
    flight_ =
        jumpTo(*this, node(), to, height, 1, {.seconds = seconds, .ease = Ease::Linear, .onComplete = [this] {
                                                  RigidBody& falling = *node().get<RigidBody>();
                                                  falling.isKinematic = false;
                                                  falling.useGravity = true;
                                                  falling.setVelocity(node().forward() * dropSpeed);
                                                  // The time limit counts from the end of the jump,
                                                  // not from the shot.
                                                  after(lostAfter, [this] {
                                                      if (!collided) Vkonce();
                                                  });
                                              }});
}

// Contacts alone would let a fast shell pass through thin ground between two steps.
void ProjectileMoveScript::onPhysicsStep() {
    const Vec3 now = node().get<RigidBody>()->position();
    // A shell that has hardly moved gives no useful ray. Each hit along the step goes to strike,
    // which sorts out repeats; other shells are passed over.
    if (!collided && distance(lastPosition_, now) > 0.001f)
        for (const RaycastHit& hit : game().shared<Physics>().raycastAll(
                 lastPosition_, now - lastPosition_, distance(lastPosition_, now), {.ignore = &node()}))
            if (!isShell(*hit.collider)) strike(*hit.collider, hit.point, hit.normal);
    lastPosition_ = now;
}

void ProjectileMoveScript::onCollisionEnter(const Collision& collision) {
    if (!collision.contacts.empty())
        strike(collision.collider, collision.contacts.front().point, collision.contacts.front().normal);
}

void ProjectileMoveScript::strike(Collider& other, Vec3 point, Vec3 normal) {
    if (isShell(other)) return;
    // The car is looked up at the root, so a hit on any collider below it counts as a hit on the
    // car.
    const Ref<KVT_CarControllerV3> car = other.node().root().get<KVT_CarControllerV3>();
    // A car counts even after an earlier impact, unless it is being removed or was hit by this
    // shell before; anything else counts only as the first impact. A shell that strikes the ground
    // and then a car still wrecks the car, but not the other way round: the ground is then
    // ignored.
    if (car ? car->node().doomed() || std::ranges::count(carsHit_, Ref<Node>(car->node())) > 0 : collided)
        return;
    const bool first = !std::exchange(collided, true);
    if (flight_) flight_->stop();
    // Holds the shell at the place of impact until it is removed.
    node().get<RigidBody>()->isKinematic = true;
    const Quat facing = fromToRotation(axis::up, normal);

    if (car) {
        carsHit_.emplace_back(car->node());
        wreck(*car, point, facing);
    } else {
        scene().instantiate("ExplosionFireTrail2",
                            {.position = node().position(), .rotation = node().rotation()});
    }
    scorch(facing);
    if (const auto sound = node().get<AudioSource>(); sound && hitSFX) {
        sound->playOneShot(hitSFX);
        if (const Ref<TurretGun> gun = TurretGun::of(scene())) {
            car ? gun->PlayVzrivCar() : gun->PlayVzriv();
            if (car) gun->showHit(node().position());
        }
    }
    // A further car gets its own wreck and scorch mark, but the trails, the general effect and the
    // removal belong to the first impact.
    if (!first) return;
    releaseTrails();
    if (hitTemplate) scene().instantiate(*hitTemplate, {.position = point, .rotation = facing});
    start(remove());
}

void ProjectileMoveScript::wreck(KVT_CarControllerV3& car, Vec3 point, Quat facing) {
    if (hitCarTemplate) scene().instantiate(*hitCarTemplate, {.position = point, .rotation = facing});
    car.node().destroy();
    // The wreck appears one unit above the shell and takes the shell's rotation, not the car's.
    Node& hulk = scene().instantiate(
        "damagedCar", {.position = node().position() + axis::up, .rotation = node().rotation()});
    RigidBody& body = *hulk.get<RigidBody>();
    // Drawn anew at each use, so lift, spin and roll vary independently.
    const auto k = [&] { return static_cast<float>(random().range(1, 5)); };
    body.addForce(node().up() * wreckLift * k());
    body.addTorque(node().up() * wreckSpin * k());
    body.addTorque(node().forward() * wreckRoll * k());
}

void ProjectileMoveScript::scorch(Quat facing) {
    Node& mark = scene().instantiate("onVzriva",
                                     {.position = node().position(),
                                      .rotation = facing * angleAxis(random().range(0.f, 358.f), axis::up)});
    // The mark's own component owns this tween, since its 2 seconds outlast the shell, which by
    // default goes after 1.
    scaleTo(*mark.components().front(), mark, {random().range(1.f, 1.5f), 1, random().range(1.f, 1.5f)},
            {.seconds = 2});
}

void ProjectileMoveScript::releaseTrails() {
    for (const Ref<Node>& trail : trails) {
        if (!trail) continue;
        // Detached, the trail is not destroyed along with the shell, and its last smoke can fade
        // before it is removed.
        trail->setParent({});
        const auto smoke = trail->get<ParticleSystem>();
        if (!smoke) continue;
        smoke->stop();
        trail->destroyAfter(smoke->duration + smoke->lifetime.y);
    }
}

void ProjectileMoveScript::Vkonce() {
    // Setting the flag here also keeps later contacts with the ground from starting a second
    // ending.
    if (std::exchange(collided, true)) return;
    if (flight_) flight_->stop();
    if (const Ref<TurretGun> gun = TurretGun::of(scene()); gun && hitSFX) gun->PlayVzriv();
    releaseTrails();
    if (hitTemplate)
        scene().instantiate(*hitTemplate, {.position = node().position(), .rotation = node().rotation()});
    start(remove());
}

Sequence ProjectileMoveScript::showFollowCamera() {
    co_await seconds(followingFrom);
    const int pick = random().range(0, 100);
    // From 66 up the second camera follows, from 33 to 65 the first, and below that none: about a
    // third each. A pick of 50 gives camera1.
    const Ref<Node> follower = pick >= 66 ? camera2 : pick >= 33 ? camera1 : Ref<Node>();
    if (!follower) co_return;
    follower->setActive(true);
    co_await seconds(followingFor);
    // The camera may have been destroyed during the wait, so it is tested again.
    if (follower) follower->setActive(false);
}

Sequence ProjectileMoveScript::remove() {
    co_await seconds(Delay);
    // Cameras feel the blast at the removal, Delay seconds after the impact; the place is read
    // while the node is still there.
    shakeCamerasNear(scene(), node().position(), Range, MaximumStress);
    node().destroy();
}

}  // namespace vesk
