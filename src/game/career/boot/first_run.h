#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// What a new player's save is filled with, as settings/firstRun.yaml has it.
struct FirstRun {
    struct Car {
        int engine = 0;
        float suspension = 0, tyres = 0;
        bool owned = false;
        RECORD(Car, FIELDS(engine, suspension, tyres, owned))
    };

    int spinAttempts = 0;
    float musicVolume = 0;
    float controlsScale = 0, narrowControlsScale = 0, narrowBelow = 0;
    std::vector<Car> cars;
    RECORD(FirstRun, FIELDS(spinAttempts, musicVolume, controlsScale, narrowControlsScale, narrowBelow, cars))

    static FirstRun read(Resources& resources);
};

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
