#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// What the game is shown on, also when there is no window: `game.shared<Screen>()`.
struct Screen {
    static constexpr int qualityLevels = 6;

    explicit Screen(Game& game) : size(game.options.size) {}

    glm::ivec2 size;           ///< pixels
    float pixelsPerPoint = 1;  ///< the window's events come in points
    int quality = 3;           ///< an entry of `settings/quality.yaml`, from 0

    float aspect() const { return static_cast<float>(size.x) / std::max(size.y, 1); }
};

}  // namespace vesk
