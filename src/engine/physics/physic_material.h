#pragma once

#include <string>

#include "engine/core/fields.h"

namespace vesk {

/// How a collider's surface grips and bounces: a file of `physic_materials/`.
struct PhysicMaterial {
    /// Of two touching surfaces, the one whose rule stands later here decides.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    std::string name;  ///< its file's, unless given
    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    RECORD(PhysicMaterial, FIELDS(name, friction, bounciness, frictionCombine, bounceCombine))
};

}  // namespace vesk
