#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// Points in a node's frame that turns with it but is never scaled: a suspension part's mounts.
namespace VectorOperator {

/// The offset of `wordPosition` from the node, along its right, up and forward axes.
Vec3 getLocalPosition(const Node& parent, Vec3 wordPosition);
/// The inverse: the node's position plus its axes times the offset.
Vec3 getWordPosition(const Node& parent, Vec3 localPosition);

}  // namespace VectorOperator

}  // namespace vesk
