#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vesk {

/// The middle line of a track. Distances run along it as seen from above, in metres from its first point.
class Route {
public:
    struct Point {
        Vec3 position{0};
        float width = 7;
        float bank = 0;  ///< degrees; positive raises the left edge, as in a bend to the right
    };

    /// The smooth curve through at least two corners, with points about `spacing` apart.
    static Route through(const std::vector<Vec3>& corners, bool closed = false, float spacing = 1);

    std::vector<Point> points;  ///< evenly spaced; a closed route does not repeat its first
    float spacing = 1;
    bool closed = false;

    float length() const { return spacing * static_cast<float>(points.size() - (closed ? 0 : 1)); }

    // Beyond its ends an open route stays at the end, and a closed one goes round again.
    Point at(float distance) const;
    Vec3 direction(float distance) const;  ///< of unit length, with the slope
    Vec3 right(float distance) const;      ///< level
    Vec3 beside(float distance, float side) const { return at(distance).position + right(distance) * side; }
    float heading(float distance) const;    ///< yaw, degrees
    float curvature(float distance) const;  ///< 1 / radius; positive turns right

    /// The distance at which the route comes closest to a place.
    float nearest(Vec3 place) const { return nearest(place, length() / 2, length() / 2); }
    /// The same within `reach` of a known distance: cheaper, and not misled where the route doubles back.
    float nearest(Vec3 place, float around, float reach) const;
};

}  // namespace vesk
