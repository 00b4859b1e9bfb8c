/*
 * Tells whose a collider is by its root's tag, so parts deep inside a car count.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace vesk {

inline bool belongsTo(const Collider& collider, std::string_view tag) {
    return collider.node().root().tag() == tag;
}
inline bool isPlayers(const Collider& collider) { return belongsTo(collider, "Player"); }

}  // namespace vesk
