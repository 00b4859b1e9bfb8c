#pragma once

#include <span>

#include "ombra/height_grid.h"
#include "ombra/items.h"

namespace vesk::ombra {

/// Decides which layers cover the ground where, and paints tiles with them.
class GroundCover {
public:
    explicit GroundCover(const Definition& world);

    /// One repeating texture for each layer.
    const std::vector<Texture>& textures() const { return textures_; }
    /// For each layer, its share of the ground at every point of the grid. A point's shares add up to 1.
    std::vector<std::vector<float>> distributions(const HeightGrid& grid) const;
    /// The tile seen from above, one pixel to a point of the grid.
    Texture paint(const HeightGrid& grid) const;
    glm::vec3 averageColor(const HeightGrid& grid) const;

private:
    void share(const HeightGrid& grid, int i, int j, std::span<float> shares) const;
    glm::vec3 landColor(const HeightGrid& grid, int i, int j, std::span<float> shares) const;

    const Definition& world_;
    std::vector<Texture> textures_;
};

}  // namespace vesk::ombra
