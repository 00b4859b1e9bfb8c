#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// A door that a tap on it swings open by 40 degrees about its z axis, and a second tap closes.
class DoorTrigger final : public Component {
public:
    bool isOpened = false;
    float angle = 0;  ///< degrees

    COMPONENT(DoorTrigger, FIELDS(isOpened, angle))

private:
    void onUpdate() override;
    bool tapped() const;
};

}  // namespace vesk
