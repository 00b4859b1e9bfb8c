#pragma once

#include "engine/physics/wheel_collider.h"

namespace vesk {

/// An anti-roll bar between two wheels. `stiffness` is the N between one that hangs and one pressed right in.
void resistRoll(RigidBody& body, const WheelCollider& one, const WheelCollider& other, float stiffness);

}  // namespace vesk
