/*
 * Converts points between the world and a node's axes. The two functions undo each other because
 * the axes are unit vectors at right angles.
 */
#include "game/bikes/physics/vector_operator.h"

namespace vesk::VectorOperator {

Vec3 getLocalPosition(const Node& parent, Vec3 wordPosition) {
    const Vec3 offset = wordPosition - parent.position();
    return {dot(offset, parent.right()), dot(offset, parent.up()), dot(offset, parent.forward())};
}

Vec3 getWordPosition(const Node& parent, Vec3 localPosition) {
    return parent.position() + parent.right() * localPosition.x + parent.up() * localPosition.y +
           parent.forward() * localPosition.z;
}

}  // namespace vesk::VectorOperator
