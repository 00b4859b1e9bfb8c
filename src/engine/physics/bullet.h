#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/core/math.h"

// The inside of this folder. The library's algebra does not depend on handedness, so nothing is mirrored.
namespace vesk::physics {

inline constexpr int subSteps = 4;  ///< with fewer, ropes and jointed vehicles come apart
inline constexpr float subStep = physicsStep / subSteps;

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace vesk::physics
