/*
 * Builds a rope from jointed links and draws it through them. BR places the links evenly between
 * the two hitches, ties each to the one before, and ties the target to the last. onLateUpdate
 * takes the rope down when the other hitch is gone, and otherwise redraws it from where the links
 * now are.
 */
#include "game/vehicle/rope/ropes.h"

#include "engine/physics/collider.h"
#include "game/vehicle/controller/test_keys.h"

namespace vesk {

void Rope::BR(int points) {
    DestroyRope();
    // Both hitches count as points, so there is one link fewer: 4 points give links at 1/3, 2/3
    // and the full way.
    segm = std::max(points, 2);
    const Vec3 from = farcopMy->position(), to = farcopSop->position();
    length_ = distance(from, to);
    // The chain starts at the body on this node, which must have one.
    RigidBody* last = node().get<RigidBody>().get();
    for (int i = 1; i < segm; ++i) {
        const Vec3 position = lerp(from, to, static_cast<float>(i) / (segm - 1));
        RigidBody& link = addLink(i, position, length_ / (segm - 1));
        // The first link swings about the near hitch, the others about their own centres.
        tie(link.node(), i == 1 ? from : position, *last);
        last = &link;
    }
    farEnd_ = tie(*target, to, *last);
    limitFarEnd(*farEnd_);
    rope = true;
}

RigidBody& Rope::addLink(int number, Vec3 position, float linkLength) {
    Node& link = scene().create(fmt::format("Joint_{}", number), node());
    link.setPosition(position);
    joints_.emplace_back(link);
    RigidBody& body = link.add<RigidBody>();
    body.mass = ropeMass;
    body.drag = ropeDrag;
    // Ten times a rod's: with less, a link between two cars spins and the joints come apart.
    body.inertiaTensor = Vec3(10 * ropeMass * std::max(linkLength * linkLength, 1.f) / 12);
    link.add<SphereCollider>([&](SphereCollider& ball) {
        ball.isTrigger = true;
        ball.radius = ropeColRadius;
        ball.material = skolzkMat;
    });
    return body;
}

CharacterJoint& Rope::tie(Node& end, Vec3 pivot, RigidBody& other) const {
    return end.add<CharacterJoint>([&](CharacterJoint& joint) {
        joint.connectedBody = other;
        joint.anchor = end.toLocal(pivot);
        joint.swingAxis = swingAxis;
        joint.lowTwistLimit = lowTwistLimit;
        joint.highTwistLimit = highTwistLimit;
        joint.swing1Limit = swing1Limit;
    });
}

void Rope::DestroyRope() {
    rope = false;
    // This joint sits on the target, not on a link, so it would outlive the links.
    if (farEnd_) farEnd_->destroy();
    for (const Ref<Node>& link : std::exchange(joints_, {}))
        if (link) link->destroy();
}

void Rope::onLateUpdate() {
    if (rope && (!farcopSop || testKeyPressed(game(), Key::D))) DestroyRope();
    if (!rope && farcopSop && testKeyPressed(game(), Key::R)) BR(segm);
    LineRenderer& line = node().getOrAdd<LineRenderer>();
    line.setEnabled(rope);
    if (!rope) return;
    line.points = {farcopMy->position()};
    for (const Ref<Node>& link : joints_) line.points.push_back(link->position());
    // The last link may lag behind the hitch, so the line is made to end on the hitch itself.
    line.points.back() = farcopSop->position();
    // Grows only; building a new rope does not reset it.
    mostStretch = std::max(mostStretch, distance(line.points.front(), line.points.back()) - length_);
}

}  // namespace vesk
