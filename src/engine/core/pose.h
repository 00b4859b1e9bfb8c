#pragma once

#include "engine/core/math.h"

namespace vesk {

/// Scales, then turns, then moves.
inline Mat4 poseMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) {
    Mat4 pose = glm::mat4_cast(rotation);
    for (int i = 0; i < 3; ++i) pose[i] *= scale[i];
    pose[3] = Vec4(position, 1);
    return pose;
}

}  // namespace vesk
