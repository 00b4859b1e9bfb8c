/*
 * Moves the endless road's obstacles and scenery, wrecks the player's car on a hit, and handles
 * the camera, the opening tap and the pause. Movers come towards the car, which hardly moves
 * itself, and Boundry removes what reaches it. A collision or a trigger leads to crash(), which
 * tells the GameController that the run is over and swaps the car for a wreck.
 */
#include "game/minigames/lanes/road_props.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/reveal.h"
#include "game/minigames/lanes/lane_road.h"
#include "game/minigames/pointers.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

// Gives 0 at u = 0, 1 at u = 1, 0.5 at u = 1.5 and 0 again at 2.
float triangle(float u) { return 1 - std::abs(repeat(u, 2) - 1); }

/// From -1 to 1.
float noise(float channel, float time) { return 2 * perlinNoise(channel, time) - 1; }

}  // namespace

// The speed is copied once, so later changes to the controller's speed do not reach this node.
// Without a controller in the scene it keeps its own value.
void Mover::onStart() {
    if (const Ref<Node> manager = scene().findNamed("GameController"))
        speed = manager->get<GameController>()->speed;
}

void Mover::onLateUpdate() { node().translate({0, 0, -speed * koefSpeed * dt()}); }

void RoadsideLoop::onLateUpdate() {
    // Moving by a fixed length, instead of to a fixed place, keeps any overshoot, so the pieces
    // hold their spacing.
    if (node().position().z < behind) node().translate({0, 0, length});
}

void PlayerController::onCollisionEnter(const Collision& collision) {
    // The collider may sit on a child, while the tag is read from the root.
    Node& other = collision.collider.node().root();
    if (other.tag() == "Circle")
        crash(other, collision.contacts.front().point, collision.contacts.front().normal);
}

void PlayerController::onTriggerEnter(Collider& other) {
    Node& obstacle = other.node().root();
    if (obstacle.tag() != "Circle") return;
    // A trigger brings no contact point, so the midpoint between car and obstacle, raised by 0.6,
    // stands in for it, and the direction away from the obstacle serves as the normal.
    const Vec3 car = node().position(), away = normalized(flat(car - obstacle.position()));
    crash(obstacle, (car + obstacle.position()) / 2.f + Vec3(0, 0.6f, 0), away);
}

void PlayerController::crash(Node& obstacle, Vec3 point, Vec3 normal) {
    // crash() ends by making the node inactive, so a second contact with the same or another
    // obstacle stops here.
    if (!node().active()) return;
    for (const Ref<Collider>& collider : node().getAllInChildren<Collider>()) collider->setEnabled(false);
    if (const Ref<Node> manager = scene().findTagged("GameController")) manager->send("GameOver");

    const Vec3 car = node().position();
    scene().instantiate(*voronka, {.position = Vec3(car.x, -0.4f, car.z)});
    // The turret's wreck is "damagedCar"; the road's own is the player's car, burnt.
    Node& wreck = scene().instantiate(
        "laneDamagedCar",
        {.position = car + Vec3(0, 1, 0), .rotation = fromEuler({0, random().range(0.f, 179.f), 0})});
    if (const auto body = wreck.get<RigidBody>()) {
        // Drawn anew at each use, so the lift and the two spins vary separately.
        const auto k = [&] { return static_cast<float>(random().range(1, 5)); };
        body->addForce(node().up() * 100.f * k(), ForceMode::Impulse);
        body->addTorque(node().up() * 50.f * k(), ForceMode::Impulse);
        body->addTorque(node().forward() * 100.f * k(), ForceMode::Impulse);
    }
    scene().instantiate(*hitCarTemplate, {.position = point, .rotation = fromToRotation(axis::up, normal)});

    if (const auto car = node().get<KVT_CarControllerV3>()) car->setEnabled(false);
    if (const auto mover = obstacle.get<Mover>(); mover && mover->isObstacle()) obstacle.destroy();
    // Walks a copy of the list, so that destroying children cannot disturb the loop.
    for (Node* child : std::vector(node().children())) child->destroy();
    // The car is made inactive, not destroyed: GameController keeps its reference and skips a car
    // that is not active.
    node().setActive(false);
}

// Removes the whole object, whichever of its colliders entered and whatever its tag.
void Boundry::onTriggerEnter(Collider& other) { other.node().root().destroy(); }

void LookAt::onUpdate() {
    if (!target) return;
    if (sledit)
        node().setRotation(
            slerp(node().rotation(), lookRotation(target->position() - node().position()), dt()));
    if (animate) {
        const Vec3 at = node().position();
        // The node goes a third as far sideways as its target: a car in the lane at 2.1 draws it
        // towards 0.7. Its height swings between 6 and 7.
        const float x = lerp(at.x, target->position().x / 3, clamp01(3 * dt()));
        node().setPosition({x, triangle(clock().sinceSceneStart() * 0.25f) + 6, at.z});
    }
}

void StressReceiverMG1::onUpdate() {
    const float time = static_cast<float>(clock().time) * 0.5f;
    // Each axis reads its own noise channel, so the movements do not run in step. There is no
    // roll.
    const Vec3 shift = MaximumTranslationShake * Vec3(noise(0, time), noise(1, time), noise(2, time)) * 0.5f;
    const Vec3 turn = MaximumAngularShake * Vec3(noise(3, time), noise(4, time), 0) * 0.5f;
    // Undoes the last offsets before adding the new ones, so that the camera never drifts from its place.
    node().setLocalPosition(node().localPosition() + shift - _lastPosition);
    node().setLocalRotation(node().localRotation() * inverse(fromEuler(_lastRotation)) * fromEuler(turn));
    _lastPosition = shift;
    _lastRotation = turn;
    _trauma = moveTowards(_trauma, 0, dt());
}

void TapToPlay::onUpdate() {
    // A press on the interface does not start the run, and `taped` lets one press through.
    if (taped || !game().shared<Input>().anyPressed() || pointerOnInterface(game())) return;
    taped = true;
    GM->StartGame();
}

void playBtnMG1::onEnable() {
    if (const Ref<Reveal> reveal = node().get<Reveal>()) reveal->Show();
}

void playBtnMG1::setPaused(bool paused) {
    // After the end of a run this must do nothing, since resuming would set the halted obstacles
    // moving again.
    if (!GC || GC->IsGameOver) return;
    // The pause leaves the time scale alone. Disabling the controller is enough to hold its
    // spawning and its count of metres, as both sequences check enabled().
    GC->setEnabled(!paused);
    for (const Ref<Mover>& mover : scene().findAll<Mover>()) mover->setEnabled(!paused);
    if (pauseCanvas) pauseCanvas->setActive(paused);
    if (gameCanvas) gameCanvas->setActive(!paused);
    if (dust) dust->setActive(!paused);
}

void playBtnMG1::OnPressRestart() { game().loadScene(scene().name()); }

}  // namespace vesk
