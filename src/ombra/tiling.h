#pragma once

#include <string>
#include <vector>

#include "ombra/ombra.h"
#include "ombra/relief.h"

namespace vesk::ombra {

/// A rectangle of the ground at one level of detail.
struct Tile {
    int lod;
    std::int64_t x, y;
    glm::dvec2 size;

    glm::dvec2 corner() const { return glm::dvec2(x, y) * size; }

    /// Point (i, j) of n by n spread from edge to edge. Neighbours get the very same points on a shared edge.
    glm::dvec2 point(int i, int j, int n) const {
        return glm::dvec2(x * (n - 1) + i, y * (n - 1) + j) * size / double(n - 1);
    }

    std::string name() const {
        return std::to_string(lod) + "_" + std::to_string(x) + "_" + std::to_string(y);
    }
};

/// The tiles that cover a view without overlap. Both throw when the view is absurd.
std::vector<Tile> tilesInView(const Definition& world, const Relief& relief, const FirstPersonView& view);
std::vector<Tile> tilesInZone(const Definition& world, const ZoneView& view);

}  // namespace vesk::ombra
