#pragma once

#include "engine/scene/scene.h"

namespace vesk {

/// Keeps a tagged node through all scenes, unless an older one has that tag: then it goes, and this is false.
inline bool keepAsOnlyOne(Node& node) {
    const bool first = node.scene().findTagged(node.tag()) == Ref(node);
    if (first)
        node.keepAcrossScenes();
    else
        node.destroy();
    return first;
}

}  // namespace vesk
