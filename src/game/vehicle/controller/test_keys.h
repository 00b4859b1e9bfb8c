#pragma once

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {

/// A developer's key. It would clash with driving, so it needs a debug build and Alt.
inline bool testKeyPressed(Game& game, Key key) {
    if (!debugBuild) return false;
    const Input& input = game.shared<Input>();
    return input.pressed(key) && (input.held(Key::LeftAlt) || input.held(Key::RightAlt));
}

}  // namespace vesk
