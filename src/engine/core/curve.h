#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vesk {

/// A function drawn through points, in data `[[0, 1], [0.5, 0.2], [1, 0]]`. It is level beyond its ends.
struct Curve {
    std::vector<Vec2> points;  ///< by rising x

    float evaluate(float x) const {
        if (points.empty()) return 0;
        const auto next = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
        if (next == points.begin()) return next->y;
        const Vec2 last = *(next - 1);
        return next == points.end() ? last.y : lerp(last.y, next->y, inverseLerp(last.x, next->x, x));
    }
};

}  // namespace vesk
