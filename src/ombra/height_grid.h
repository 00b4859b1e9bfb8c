#pragma once

#include "ombra/height_cache.h"
#include "ombra/tiling.h"

namespace vesk::ombra {

/// A tile's heights at n by n points, with one more ring around them so that slopes agree across its edges.
class HeightGrid {
public:
    HeightGrid(const Definition& world, const Relief& relief, const Tile& tile, int n,
               const HeightCache& cache);

    int resolution() const { return n_; }
    const Tile& tile() const { return tile_; }
    glm::dvec2 spacing() const { return tile_.size / double(n_ - 1); }
    glm::dvec2 point(int i, int j) const { return tile_.point(i, j, n_); }

    float height(int i, int j) const { return heights_[index(i, j)]; }
    double altitude(int i, int j) const { return world_.altitude(height(i, j)); }
    /// The altitude of what is seen: the ground, or the water above it.
    double surface(int i, int j) const {
        return world_.water ? std::max(altitude(i, j), 0.0) : altitude(i, j);
    }
    /// The same anywhere in the tile, on the triangles of its mesh.
    double surface(glm::dvec2 place) const;
    glm::vec2 gradient(int i, int j) const;

private:
    std::size_t index(int i, int j) const { return std::size_t(j + 1) * (n_ + 2) + i + 1; }

    const Definition& world_;
    Tile tile_;
    int n_;
    std::vector<float> heights_;
};

}  // namespace vesk::ombra
