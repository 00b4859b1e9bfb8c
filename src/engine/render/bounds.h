/*
 * Keeps a box as two corners that start inside out, largest float below and lowest above, so that
 * the first point or box included replaces both.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace vesk {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3{} : max - min; }
    float distanceTo(Vec3 point) const { return distance(point, glm::min(glm::max(point, min), max)); }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    bool overlaps(const Bounds& other) const { return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max)); }

    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it has been moved.
    Bounds transformed(const Mat4& matrix) const {
        // An empty box has centre 0 and size 0, so without this it would become a point at the
        // matrix's translation, which no longer counts as empty.
        if (empty()) return {};
        const Vec3 middle = matrix * Vec4(center(), 1);
        // Absolute columns add up what each axis can reach: half-sizes of 1 and 1, turned by 45
        // degrees, give 0.71 + 0.71 = 1.41.
        const Vec3 reach =
            glm::mat3(abs(Vec3(matrix[0])), abs(Vec3(matrix[1])), abs(Vec3(matrix[2]))) * size() * 0.5f;
        return {middle - reach, middle + reach};
    }
};

}  // namespace vesk
