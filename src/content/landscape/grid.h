#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/parallel.h"

namespace vesk {

/// Where a point lies on the map, and back.
inline Vec2 onMap(Vec3 point) { return {point.x, point.z}; }
inline Vec3 atHeight(Vec2 place, float height) { return {place.x, height, place.y}; }

/// Values spread evenly over a square of land, from edge to edge, in rows along x.
template <class T>
struct Grid {
    Vec2 origin{0};
    float cell = 1;
    int count = 0;  ///< values along each side
    std::vector<T> values;

    Grid() = default;
    Grid(const Box2& area, int perSide, T value = {})
        : origin(area.min),
          cell(area.size().x / static_cast<float>(perSide - 1)),
          count(perSide),
          values(static_cast<std::size_t>(perSide * perSide), value) {}

    T& at(int x, int z) { return values[z * count + x]; }
    const T& at(int x, int z) const { return values[z * count + x]; }
    Vec2 place(int x, int z) const { return origin + Vec2(x, z) * cell; }
    glm::ivec2 indexNear(Vec2 place) const {
        return glm::clamp(glm::ivec2((place - origin) / cell + 0.5f), 0, count - 1);
    }
    const T& nearest(Vec2 place) const { return at(indexNear(place).x, indexNear(place).y); }

    T sample(Vec2 place) const {
        const Vec2 index = glm::clamp((place - origin) / cell, 0.f, static_cast<float>(count) - 1.001f);
        const int x = static_cast<int>(index.x), z = static_cast<int>(index.y);
        const Vec2 share = index - Vec2(x, z);
        const T *row = &at(x, z), *next = row + count;
        const T south = row[0] + (row[1] - row[0]) * share.x, north = next[0] + (next[1] - next[0]) * share.x;
        return south + (north - south) * share.y;
    }

    /// Sets each value to `valueAt(place)`, on several threads.
    void fill(const auto& valueAt) {
        inParallel(count, [&](int z) {
            for (int x = 0; x < count; ++x) at(x, z) = valueAt(place(x, z));
        });
    }

    /// Calls `change(value, place)` for the square that reaches `radius` from a centre.
    void around(Vec2 center, float radius, const auto& change) {
        const glm::ivec2 first = indexNear(center - radius), last = indexNear(center + radius);
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x) change(at(x, z), place(x, z));
    }
};

}  // namespace vesk
