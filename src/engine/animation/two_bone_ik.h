#pragma once

#include "engine/scene/registry.h"

namespace vesk {

/// An arm or a leg: three nodes, each below the one before it.
struct TwoBoneChain {
    Ref<Node> root, middle, tip;
    RECORD(TwoBoneChain, FIELDS(root, middle, tip))

    /// Turns both bones so that the tip comes as near to `target` as it can, with the middle joint bent
    /// towards `hint`. Both are points in the world.
    void reach(Vec3 target, Vec3 hint) const;
};

}  // namespace vesk
