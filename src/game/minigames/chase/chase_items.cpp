/*
 * Puts things round the player's car and lets cars run into them. The spawner makes each group's
 * next template at a random bearing, drops it to the ground and has ChaseStreets push it clear of
 * what is solid. Pickups and obstacles turn at random when they start, then act on trigger calls.
 * RDHItem reaches its receiver by tag and message name, so it needs no knowledge of the receiver's
 * type.
 */
#include "game/minigames/chase/chase_items.h"

#include "engine/physics/physics.h"
#include "game/minigames/chase/chase_car.h"
#include "game/minigames/chase/chase_streets.h"

namespace vesk::Roadhunt {
namespace {

constexpr float roomAround = 2.5f;  // m kept clear between a kerb and what is brought to the street

void turnAtRandom(Node& node, float most) {
    node.rotate({0, node.scene().game().random.range(-most, most), 0});
}

}  // namespace

void RDHSpawnAroundObject::onUpdate() {
    if (!spawnAroundObject) spawnAroundObject = scene().findTagged(spawnAroundTag);
    if (!isSpawning || !spawnAroundObject) return;
    for (SpawnGroup& group : spawnGroups) {
        if (group.spawnObjects.empty()) continue;
        // With the default count of 0 a group brings its first thing in the first frame of
        // spawning. While isSpawning is off the count stands still.
        group.spawnRateCount -= dt();
        if (group.spawnRateCount > 0) continue;
        // The index is a stored field and may lie past the end of a shorter list: 5 with three
        // templates becomes 2.
        group.spawnIndex %= static_cast<int>(group.spawnObjects.size());
        spawn(*group.spawnObjects[static_cast<std::size_t>(group.spawnIndex)], group);
        group.spawnIndex = (group.spawnIndex + 1) % static_cast<int>(group.spawnObjects.size());
        group.spawnRateCount = group.spawnRate;
    }
}

void RDHSpawnAroundObject::spawn(const Template& thing, const SpawnGroup& group) {
    Node& copy = scene().instantiate(thing, {.position = spawnAroundObject->position()});
    copy.setEulerAngles({0, static_cast<float>(random().range(0, 360)), 0});
    // Moves out along the bearing that the random yaw has just set; the half turn after it makes
    // the copy face the centre.
    copy.translate({0, 0, random().range(group.spawnObjectDistance.x, group.spawnObjectDistance.y)});
    copy.rotate({0, 180, 0});
    const Vec3 above = copy.position() + Vec3(0, 5, 0);
    if (const auto hit = game().shared<Physics>().raycast(above, -axis::up, 100, {.layers = groundLayer}))
        copy.setPosition(hit->point);
    if (const Ref<ChaseStreets> streets = scene().find<ChaseStreets>())
        copy.setPosition(copy.position() + streets->pushOut(copy.position(), roomAround));
}

void RDHItem::onStart() { turnAtRandom(node(), randomRotation); }

void RDHItem::onTriggerEnter(Collider& other) {
    // A doomed node may still get a trigger call, and must not be collected twice.
    if (node().doomed() || other.node().root().tag() != "Player") return;
    if (const Ref<Node> target = scene().findTagged(functionTarget))
        target->send(touchFunction, Data(roundToInt(functionParameter)));
    if (pickupEffect) scene().instantiate(*pickupEffect, {.position = node().position()});
    node().destroy();
}

void RDHObstacle::onStart() {
    turnAtRandom(node(), randomRotation);
    if (randomScale)
        node().setLocalScale({random().range(2.f, 5.f), random().range(2.f, 5.f), random().range(2.f, 5.f)});
}

void RDHObstacle::onTriggerStay(Collider& other) {
    const Ref<RDHCar> car = other.node().root().get<RDHCar>();
    if (node().doomed() || !car || !car->alive()) return;
    car->ChangeHealth(-damage);
    if (car->health - damage > 0 && car->hitEffect)
        scene().instantiate(*car->hitEffect, {.position = car->node().position()});
    if (hitEffect) scene().instantiate(*hitEffect, {.position = node().position()});
    if (removeOnHit) node().destroy();
}

void RDHItemTemp::onStart() { turnAtRandom(node(), randomRotation); }

void RDHItemTemp::onTriggerEnter(Collider& other) {
    if (other.node().name().find("Collider") == std::string::npos || !render || !render->activeSelf()) return;
    if (pickupEffect) scene().instantiate(*pickupEffect, {.position = node().position()});
    // Only the visible node goes off: this one stays to run the timer, and the check above refuses
    // a second take meanwhile.
    render->setActive(false);
    after(4, [this] { render->setActive(true); });
}

}  // namespace vesk::Roadhunt
