#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Shows the one of its hints that suits what the player is holding.
class DeviceHint final : public Component {
public:
    Ref<Node> keyboard, gamepad, touch;

    COMPONENT(DeviceHint, FIELDS(keyboard, gamepad, touch))

private:
    void onUpdate() override;
};

/// Lets its label say what the level asks of the player.
class LevelGoal final : public Component {
public:
    COMPONENT(LevelGoal)

private:
    void onStart() override;
};

}  // namespace vesk
