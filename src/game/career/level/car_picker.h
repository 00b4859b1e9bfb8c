#pragma once

#include "game/career/level/level_manager.h"

namespace vesk {

/// One button of the car picker. Its node's name is the car's number.
class startGaragePress final : public Component {
public:
    bool canPress = false;  ///< the level allows this car
    Ref<Node> spriteStop;   ///< says that it does not
    Ref<Node> notOwned;     ///< veils the picture of a car that is still to be bought
    Ref<GameManager> GM;

    void OnPress();
    void Leave();  ///< for the menu

    COMPONENT(startGaragePress, FIELDS(canPress, spriteStop, notOwned), OPERATIONS(OnPress, Leave))

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace vesk
