/*
 * Turns vectors, Euler angles and quaternions into one another, taking and giving angles in
 * degrees. The rotation builders lean on `normalized`, whose exact zero for a tiny vector is the
 * signal by which they spot a direction that they cannot use.
 */
#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

namespace vesk {

Vec3 moveTowards(Vec3 from, Vec3 to, float step) { return from + clampLength(to - from, step); }

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > 1e-6f ? v / size : Vec3{};
}

Vec3 clampLength(Vec3 v, float most) {
    const float size = length(v);
    // A length of 5 with a limit of 2 is scaled by 0.4. The second test keeps a zero vector from
    // being divided by its length when `most` is negative.
    return size > most && size > 0 ? v * (most / size) : v;
}

float angleBetween(Vec3 from, Vec3 to) { return degrees(std::atan2(length(cross(from, to)), dot(from, to))); }

float signedAngle(Vec3 from, Vec3 to, Vec3 around) {
    // Forward to right around up gives +90, and the reverse -90. Parallel vectors have no cross
    // product, and count as positive.
    return angleBetween(from, to) * sign(dot(around, cross(from, to)));
}

Quat fromEuler(Vec3 angles) {
    return angleAxis(angles.y, axis::up) * angleAxis(angles.x, axis::right) *
           angleAxis(angles.z, axis::forward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The cosine of the pitch; near zero, the forward axis no longer shows a yaw.
    const float level = std::hypot(basis[2].x, basis[2].z);
    Vec3 angles{std::atan2(-basis[2].y, level), std::atan2(basis[2].x, basis[2].z),
                std::atan2(basis[0].y, basis[1].y)};
    // Straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-basis[0].z, basis[0].x), 0};
    const auto wrapped = [](float angle) {
        const float turn = repeat(degrees(angle), 360);
        // A tiny negative angle rounds up to 360 in `repeat`, which would break the range [0,
        // 360).
        return turn > 359.9999f ? 0 : turn;
    };
    return {wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = normalized(cross(up, z));
    // Looking along `up` leaves no sideways axis, so roll is left to the shortest turn.
    if (x == Vec3{}) return fromToRotation(axis::forward, z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    return from == Vec3{} || to == Vec3{} ? Quat{} : Quat(from, to);
}

Quat slerp(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, clamp01(share))); }

float angleBetween(Quat from, Quat to) {
    const Quat turn = conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
    // most 180 degrees.
    return degrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float perlinNoise(float x, float y) { return clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y})); }

}  // namespace vesk
