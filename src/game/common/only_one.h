#pragma once

#include "engine/scene/scene.h"

namespace vesk {

/// Keeps a node through all scenes, unless an older one has `tag`: then it goes, and this is false.
inline bool keepAsOnlyOne(Node& node, std::string_view tag) {
    const Ref<Node> older = node.scene().findTagged(tag);
    const bool first = !older || older == Ref(node);
    if (first)
        node.keepAcrossScenes();
    else
        node.destroy();
    return first;
}

/// The same for a node that is kept by its own tag.
inline bool keepAsOnlyOne(Node& node) { return keepAsOnlyOne(node, node.tag()); }

/// The same for the game's one live `T`, which `kept` holds. When another holds it, this is false, and the
/// caller lets go of as much of the newcomer as it must.
template <class T>
bool keepAsOnlyOne(Ref<T>& kept, T& newcomer) {
    if (kept && kept.get() != &newcomer) return false;
    kept = newcomer;
    newcomer.node().keepAcrossScenes();
    return true;
}

}  // namespace vesk
