/*
 * Moves stones by trigger or by tween. The two trigger components act on their node's parent,
 * which is the stone itself, and react only to the player's colliders; the bobbing one moves its
 * own node.
 */
#include "game/decor/stones.h"

#include "engine/animation/node_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/common/tags.h"

namespace vesk {
namespace {

void moveToHeight(Component& owner, Node& stone, float height, Timing timing) {
    moveTo(owner, stone, flat(stone.position()) + axis::up * height, std::move(timing));
}

}  // namespace

void stoneL47::onTriggerEnter(Collider& other) {
    if (!isPlayers(other)) return;
    // With its trigger off, the drop can't be set going a second time.
    node().get<Collider>()->setEnabled(false);
    after(waitingTime, [this] {
        const Node& stone = *node().parent();
        // As a trigger the stone no longer collides, so once it is not kinematic it falls through
        // what held it.
        stone.get<Collider>()->isTrigger = true;
        stone.get<RigidBody>()->isKinematic = false;
        if (const auto rumble = node().get<AudioSource>()) rumble->play();
    });
}

void stoneL47_2::onTriggerEnter(Collider& other) {
    if (!isPlayers(other)) return;
    after(random().range(0.5f, 2.f), [this] {
        // From a resting height of 10 the stone sinks to 7.5. Both heights are reckoned from
        // tempY, so repeated visits don't lower it further.
        moveToHeight(*this, *node().parent(), tempY - 2.5f, {.seconds = random().range(15.f, 20.f)});
    });
}

void stoneL47_2::onTriggerExit(Collider& other) {
    if (isPlayers(other)) moveToHeight(*this, *node().parent(), tempY, {.seconds = 20});
}

void stoneL47_3::onStart() {
    while (std::abs(i) < 0.1f) i = random().range(-0.2f, 0.2f);
    // Yoyo brings it back, so it swings between its starting height and that height plus i.
    moveToHeight(*this, node(), node().position().y + i,
                 {.seconds = random().range(3.f, 6.f), .loops = Timing::forever, .loop = Loop::Yoyo});
}

}  // namespace vesk
