#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Which of the nine cars this is.
class CarIdentity : public Component {
public:
    int carNumber = 1;  ///< from 1

    COMPONENT(CarIdentity, FIELDS(carNumber))
};

}  // namespace vesk
