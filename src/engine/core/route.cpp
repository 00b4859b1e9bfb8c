/*
 * Turns a few corner points into evenly spaced route points, then answers questions about any
 * distance along them. `through` draws a fine smooth line and resamples it by its length seen from
 * above, so height does not affect the spacing. Direction, heading, curvature and the nearest
 * place all rest on `at`, which wraps distances on a closed route and clamps them on an open one.
 */
#include "engine/core/route.h"

namespace vesk {
namespace {

float planDistance(Vec3 a, Vec3 b) { return length(flat(b - a)); }

/// A fine polyline of cubic pieces. Their tangents follow each leg's length, so uneven legs make no loops.
std::vector<Vec3> smoothLine(const std::vector<Vec3>& corners, bool closed) {
    const int count = static_cast<int>(corners.size());
    const auto corner = [&](int i) {
        // On an open route the ends repeat, so the missing leg has zero length and the end tangent
        // follows the only real one.
        return corners[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const auto tangent = [&](int i) {
        return normalized(normalized(corner(i + 1) - corner(i)) + normalized(corner(i) - corner(i - 1)));
    };
    std::vector<Vec3> line{corners.front()};
    for (int i = 0; i < count - (closed ? 0 : 1); ++i) {
        const Vec3 from = corner(i), to = corner(i + 1);
        const float leg = distance(from, to);
        // About one leg length when both tangents agree, and about 1.17 legs when they differ by
        // 90 degrees.
        const float pull =
            leg * 2 / (1 + std::cos(radians(angleBetween(tangent(i), tangent(i + 1))) / 2) + 1e-3f);
        const int steps = 8 + static_cast<int>(leg * 2);
        // The outer points are picked so that the curve leaves `from` at `pull` times its tangent,
        // and reaches `to` likewise. Step 0 is left out, as the previous piece ended there.
        for (int step = 1; step <= steps; ++step)
            line.push_back(catmullRom(to - 2 * pull * tangent(i), from, to, from + 2 * pull * tangent(i + 1),
                                      static_cast<float>(step) / static_cast<float>(steps)));
    }
    return line;
}

}  // namespace

Route Route::through(const std::vector<Vec3>& corners, bool closed, float spacing) {
    const std::vector<Vec3> line = smoothLine(corners, closed);
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        reached.push_back(reached.back() + planDistance(line[i - 1], line[i]));

    // The spacing is stretched to fit whole steps: 103 at a wanted 10 gives 10 steps of 10.3. A
    // closed route then holds 10 points, as its end is its start, and an open one 11.
    const int steps = std::max(1, roundToInt(reached.back() / spacing));
    Route route{{}, std::max(reached.back() / static_cast<float>(steps), 1e-3f), closed};
    std::size_t next = 1;
    for (int i = 0; i < steps + (closed ? 0 : 1); ++i) {
        const float wanted = route.spacing * static_cast<float>(i);
        while (next + 1 < line.size() && reached[next] < wanted) ++next;
        route.points.push_back(
            {lerp(line[next - 1], line[next], inverseLerp(reached[next - 1], reached[next], wanted))});
    }
    return route;
}

Route::Point Route::at(float distance) const {
    const float place = (closed ? repeat(distance, length()) : std::clamp(distance, 0.f, length())) / spacing;
    // With 11 open points, a place of 10 gives index 9 and share 1, which is the last point.
    const auto index = std::min(static_cast<std::size_t>(place), points.size() - (closed ? 1 : 2));
    const Point &a = points[index], &b = points[(index + 1) % points.size()];
    const float share = place - static_cast<float>(index);
    return {lerp(a.position, b.position, share), lerp(a.width, b.width, share), lerp(a.bank, b.bank, share)};
}

Vec3 Route::direction(float distance) const {
    // Far past an end, both samples would otherwise be the same point and give no direction.
    if (!closed) distance = std::clamp(distance, 0.f, length());
    return normalized(at(distance + spacing).position - at(distance - spacing).position);
}

Vec3 Route::right(float distance) const {
    const Vec3 ahead = normalized(flat(direction(distance)));
    return {ahead.z, 0, -ahead.x};
}

float Route::heading(float distance) const {
    const Vec3 ahead = direction(distance);
    return degrees(std::atan2(ahead.x, ahead.z));
}

float Route::curvature(float distance) const {
    constexpr float reach = 3;
    // Radians per unit of distance, positive to the right. `deltaAngle` keeps a heading that
    // passes from 179 to -179 a turn of 2 degrees.
    return radians(deltaAngle(heading(distance - reach), heading(distance + reach))) / (2 * reach);
}

float Route::nearest(Vec3 place, float around, float reach) const {
    float best = around, least = INFINITY;
    // Searches only near `around`, so another stretch that passes close by is not picked.
    for (float along = around - reach; along <= around + reach + spacing; along += spacing) {
        const Vec3 gap = flat(place - at(along).position);
        if (dot(gap, gap) >= least) continue;
        least = dot(gap, gap);
        best = along;
    }
    // Samples before the start all sit on the first point and the earliest wins, so `best` may be
    // negative here.
    if (!closed) best = std::clamp(best, 0.f, length());
    // Slides from the best sample along the route's direction, to land between samples.
    best += dot(flat(place - at(best).position), normalized(flat(direction(best))));
    return closed ? repeat(best, length()) : std::clamp(best, 0.f, length());
}

}  // namespace vesk
