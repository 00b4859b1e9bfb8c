#pragma once

#include "engine/scene/game.h"

namespace vesk {

bool levelPaused(const Scene& scene);
/// Takes the car from the player and stops the timer, if the player has the car.
void holdForPause(Game& game);

/// On a level's pause button, and on the options screen's continue button. Escape pauses from either.
class ButtonSettingsCar final : public Component {
public:
    void OnPressButtonSettings();
    void OnPressButtonContinue();

    COMPONENT(ButtonSettingsCar, OPERATIONS(OnPressButtonSettings, OnPressButtonContinue))

private:
    void onUpdate() override;
    void resumeDriving();
};

}  // namespace vesk
