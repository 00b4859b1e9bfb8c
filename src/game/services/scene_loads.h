#pragma once

#include "engine/core/signal.h"
#include "engine/scene/game.h"

namespace vesk {

/// Tells the persistent objects that a scene has been loaded. The old scene is gone by then, and the new one
/// is about to be built.
class SceneLoads final : public System {
public:
    Signal<> loaded;

    static Signal<>& of(Game& game) { return game.shared<SceneLoads>().loaded; }

private:
    void sceneChanged() override { loaded(); }
};

}  // namespace vesk
