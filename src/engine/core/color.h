/*
 * Holds a colour as four floats and does its arithmetic by way of Vec4, channel by channel.
 */
#pragma once

#include "engine/core/math.h"

namespace vesk {

/// A colour as it is shown (sRGB), each channel from 0 to 1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes the low 24 bits and ignores those above: 0xFF8000 gives red 1, green 128/255 and blue
    // 0.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static Color from(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // These work on alpha as well and do not clamp, so adding two opaque colours gives an alpha of
    // 2.
    Color operator+(Color other) const { return from(rgba() + other.rgba()); }
    Color operator-(Color other) const { return from(rgba() - other.rgba()); }
    Color operator*(Color other) const { return from(rgba() * other.rgba()); }
    Color operator*(float factor) const { return from(rgba() * factor); }
    bool operator==(const Color&) const = default;
};

}  // namespace vesk
