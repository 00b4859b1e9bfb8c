#pragma once

#include "game/racingkit/racers/player_control.h"

namespace vesk::NOVK {

/// Shows the touch or the tilt panel, as the player has chosen, and binds its buttons.
class MobileControlManager final : public Component {
public:
    Ref<Node> touchPanel, tiltPanel;
    Ref<Node> gauges;  ///< they make room for the pedals
    Vec3 gaugesShift;
    Ref<PlayerControl> playerControl;

    void UpdateControls(PlayerControl& control);
    void SetMobileUiButtons();

    COMPONENT(MobileControlManager, FIELDS(touchPanel, tiltPanel, gauges, gaugesShift))

private:
    void onCreate() override;
    void onUpdate() override;
    void bind(UIButton& button, InputManager::MobileInput& slots);
    void click(UIButton::ButtonAction action) const;
};

}  // namespace vesk::NOVK
