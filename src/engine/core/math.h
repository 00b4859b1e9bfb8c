#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres and degrees; x right, y up, z forward.
namespace vesk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using glm::degrees;
using glm::radians;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float kmhPerMs = 3.6f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// An upright rectangle, from its bottom left corner to its top right.
struct Box2 {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    Box2 overlap(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box2 grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Box2&) const = default;
};

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float sign(float value) { return value < 0 ? -1.f : 1.f; }  ///< 1 for zero

/// `share` is clamped to [0, 1]; glm::mix does not clamp.
template <class T>
T lerp(const T& from, const T& to, float share) {
    return from + (to - from) * clamp01(share);
}
inline float lerp(float from, float to, float share) { return lerp<float>(from, to, share); }

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
inline float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
inline float repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float pingPong(float value, float length) {
    return length - std::abs(repeat(value, 2 * length) - length);
}
inline float deltaAngle(float from, float to) { return repeat(to - from + 180, 360) - 180; }
inline float lerpAngle(float from, float to, float share) {
    return from + deltaAngle(from, to) * clamp01(share);
}
inline float moveTowards(float from, float to, float step) {
    return from + std::clamp(to - from, -std::abs(step), std::abs(step));
}
inline int roundToInt(float value) { return static_cast<int>(std::lround(value)); }
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

/// A critically damped spring that covers most of the way in `smoothTime` seconds.
template <class T>
T smoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float dt) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * dt);
    const T gap = from - to;
    const T drift = (velocity + gap * rate) * dt;
    velocity = (velocity - drift * rate) * decay;
    return to + (gap + drift) * decay;
}

inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(Quat q) { return isFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w); }
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - normal * dot(v, normal); }
Vec3 normalized(Vec3 v);  ///< zero stays zero
Vec3 clampLength(Vec3 v, float most);
float angleBetween(Vec3 from, Vec3 to);
float signedAngle(Vec3 from, Vec3 to, Vec3 around);

inline Quat angleAxis(float angle, Vec3 around) { return glm::angleAxis(radians(angle), around); }
Quat fromEuler(Vec3 angles);  ///< turns about z, then x, then y
Vec3 toEuler(Quat rotation);  ///< each in [0, 360)
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat slerp(Quat from, Quat to, float share);  ///< clamped, the short way round
float angleBetween(Quat from, Quat to);

/// The point `share` of the way from `b` to `c` on the smooth curve through all four.
template <class T>
T catmullRom(const T& a, const T& b, const T& c, const T& d, float share) {
    const T square = 2.f * a - 5.f * b + 4.f * c - d;
    const T cube = 3.f * (b - c) + d - a;
    return b + 0.5f * share * (c - a + share * (square + share * cube));
}

/// Smooth noise in [0, 1] with about one bump to a unit.
float perlinNoise(float x, float y);

}  // namespace vesk
