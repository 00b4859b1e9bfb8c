#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// The one live `T` of a game, where the logic would keep a static instance. It empties once that one is
/// gone.
template <class T>
struct SingleInstance {
    Ref<T> instance;

    static Ref<T>& of(Game& game) { return game.shared<SingleInstance<T>>().instance; }
};

}  // namespace vesk
