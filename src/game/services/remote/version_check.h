#pragma once

#include "engine/scene/component.h"

namespace vesk {

inline constexpr auto storeAddress = "market://details?id=com.dravenko.vesk";

/// Puts up the update prompt when the remote version file names a newer version than this one.
class checkup final : public Component {
public:
    COMPONENT(checkup)

private:
    void onStart() override;
};

/// The update prompt's button: opens the game's store page, and closes the prompt.
class gostoreupd final : public Component {
public:
    void OnPress();

    COMPONENT(gostoreupd, OPERATIONS(OnPress))
};

/// A rate button: opens the game's store page.
class Feedback final : public Component {
public:
    void OnP();

    COMPONENT(Feedback, OPERATIONS(OnP))
};

}  // namespace vesk
