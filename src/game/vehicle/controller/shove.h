#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Shoves its body when it is clicked or touched.
class addForceTocar final : public Component {
public:
    float force = 100000;  ///< N, for one step

    COMPONENT(addForceTocar, FIELDS(force))

private:
    void onUpdate() override;
};

}  // namespace vesk
