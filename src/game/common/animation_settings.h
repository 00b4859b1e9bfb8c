#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/reveal.h"

namespace vesk {

/// The scene's settings for the interface's animations, made if it has none.
inline UiAnimationSettings& ensureAnimationSettings(Scene& scene) {
    const Ref<Node> existing = scene.findTagged("Uxsa");
    return *(existing ? *existing : scene.instantiate("UXsa_Object")).get<UiAnimationSettings>();
}

}  // namespace vesk
