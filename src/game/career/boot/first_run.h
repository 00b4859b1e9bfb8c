#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Stands in the menu, sets the pace of frames, and fills an empty save with what a new player has.
class menuMamag final : public Component {
public:
    float aspectRatio = 0, w = 0, h = 0;  ///< of the screen, on the first run only

    COMPONENT(menuMamag, FIELDS(aspectRatio, w, h))

private:
    void onCreate() override;
    void onStart() override { clock().timeScale = 1; }
    void writeDefaults();
};

}  // namespace vesk
