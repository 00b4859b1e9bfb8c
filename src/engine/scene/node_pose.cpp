/*
 * Changes to a node's pose end in the three local setters, which refuse values that are not
 * finite, store the rest and mark the node and its children as moved. World values are first
 * turned into the parent's space. updateWorld then combines the local pose with the parent's world
 * pose and clears the mark.
 */
#include "engine/scene/node.h"

#include "engine/core/pose.h"

namespace vesk {

void Node::requireFinite(bool finite) const {
    if (!finite) throw std::runtime_error("refused a pose that is not finite for " + path());
}

void Node::setLocalPosition(Vec3 position) {
    requireFinite(isFinite(position));
    localPosition_ = position;
    markMoved();
}

void Node::setLocalRotation(Quat rotation) {
    requireFinite(isFinite(rotation));
    localRotation_ = normalize(rotation);
    markMoved();
}

void Node::setLocalScale(Vec3 scale) {
    requireFinite(isFinite(scale));
    localScale_ = scale;
    markMoved();
}

void Node::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Node::rotateAround(Vec3 point, Vec3 around, float angle) {
    const Quat turn = angleAxis(angle, normalized(around));
    // Both arguments are worked out before setPose changes anything, so they see the same old
    // pose. A half turn about y around (1, 0, 0) takes a node from (3, 0, 0) to (-1, 0, 0).
    setPose(point + turn * (position() - point), turn * rotation());
}

void Node::lookAt(Vec3 target, Vec3 up) {
    if (const Vec3 ahead = normalized(target - position()); ahead != Vec3{})
        setRotation(lookRotation(ahead, up));
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const glm::mat3 basis(matrix());
    // A scale of 0 on an axis leaves no inverse, so the point becomes the local origin rather than
    // a value that requireFinite would refuse.
    return determinant(basis) == 0 ? Vec3{} : inverse(basis) * (worldPoint - position());
}

void Node::markMoved() {
    // All below a moved node are marked already.
    if (std::exchange(moved_, true)) return;
    for (Node* child : children_) child->markMoved();
}

void Node::updateWorld() const {
    const Mat4 local = poseMatrix(localPosition_, localRotation_, localScale_);
    world_ = {local, localRotation_, localScale_, world_.version + 1};
    if (parent_) {
        const WorldPose& above = parent_->world();
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_,
                  world_.version};
    }
    moved_ = false;
}

}  // namespace vesk
