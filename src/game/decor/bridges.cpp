/*
 * Swings a bridge's deck and loose pieces by the game clock, and breaks the bridge under a heavy
 * car. The deck also tilts the main camera while the player is in its trigger, and levels it on
 * leaving or when disabled. A collapse relies on that: it switches the swinging off and hands the
 * pieces to physics.
 */
#include "game/decor/bridges.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/common/tags.h"
#include "game/vehicle/controller/chassis.h"

namespace vesk {
namespace {

constexpr float heaviestSafeCar = 1310;  // kg

/// A car's body with the bodywork that rides on it.
float massOf(const RigidBody& body) {
    // The bodywork is a separate rigid body, so the car's own mass alone would be too low: 1000 kg
    // with 320 kg of bodywork counts as 1320 and breaks the bridge.
    const Ref<KVT_Chassis> chassis = body.node().getInChildren<KVT_Chassis>();
    const Ref<RigidBody> bodywork = chassis ? chassis->jointBody : nullptr;
    return body.mass + (bodywork ? bodywork->mass : 0);
}

void setRoll(Node& node, float roll) {
    const Vec3 angles = node.localEulerAngles();
    node.setLocalEulerAngles({angles.x, angles.y, roll});
}

}  // namespace

// With `rotFl` 10 the roll runs from 5 down to -5 and back.
void bridge1::onPhysicsStep() { setRoll(node(), rotFl / 2 - swung(1, rotFl)); }

void bridge1::onTriggerStay(Collider& other) {
    const Ref<Camera> camera = Camera::main(game());
    if (!enabled() || !isPlayers(other) || !camera) return;
    camMain = camera->node();
    if (rotateCamera) setRoll(*camMain, rotFl / 4 + swung(0.9f, rotFl / 2));
}

void bridge1::onTriggerExit(Collider& other) {
    if (isPlayers(other)) releaseCamera();
}

void bridge1::releaseCamera() {
    // The reference is emptied as it is used, so a second call leaves the camera alone.
    if (const Ref<Node> camera = std::exchange(camMain, {})) setRoll(*camera, 0);
}

void bridge1A::onPhysicsStep() { setRoll(node(), rotFl / 2 + swung(1, rotFl)); }

void CubeCheckMass::onTriggerEnter(Collider& other) {
    if (enabled() && isPlayers(other) && massOf(*other.attachedBody()) > heaviestSafeCar) collapse();
}

void CubeCheckMass::collapse() {
    // Switched off first, so that the bridge collapses only once.
    setEnabled(false);
    if (const auto crack = node().get<AudioSource>()) crack->play();
    bridge->get<BoxCollider>()->setEnabled(false);
    bridge->get<bridge1>()->setEnabled(false);
    for (const Ref<Node>& piece : part) {
        // A piece that went on swinging would have its roll reset at each physics step.
        if (const auto swing = piece->get<bridge1A>()) swing->setEnabled(false);
        if (const auto shape = piece->get<MeshCollider>()) shape->convex = true;
        piece->get<RigidBody>()->isKinematic = false;
    }
}

}  // namespace vesk
