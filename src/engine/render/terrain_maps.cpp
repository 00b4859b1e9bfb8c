/*
 * Bakes a landscape's data into textures. `makeGroundMap` paints normals in full sun, then `shade`
 * sweeps over them to darken the blue. `LayerMaps` reduces each layer to an average colour, a
 * weight and a brightness pattern, packed four to a texture. Both build on `paint`, which fills
 * rows in parallel, so its callbacks must only read what they share.
 */
#include "engine/render/terrain_maps.h"

#include "engine/core/parallel.h"

namespace vesk {
namespace {

constexpr int largestMap = 1025, patternSide = 256;
constexpr float penumbra = 2.5f;  // metres of height over which a hill's shadow fades

Asset<Texture> paint(glm::ivec2 size, Texture::Wrap wrap, const auto& pixelAt) {
    const auto texture = std::make_shared<Texture>(size);
    texture->wrap = wrap;
    inParallel(size.y, [&](int y) {
        for (int x = 0; x < size.x; ++x) texture->at(x, y) = pixelAt(glm::ivec2(x, y));
    });
    return texture;
}

/// Sweeps away from the sun, line by line, carrying the height below which all is in shadow.
void shade(Texture& map, const TerrainData& data, Vec3 toSun) {
    const glm::ivec2 size = map.size();
    const Vec2 cell = data.size / Vec2(size - 1), toward = Vec2(toSun.x, toSun.z) / cell;
    // Sweeping along the sun's longer axis keeps `slant` within 1, so the ray from the line before
    // always passes between two neighbouring texels.
    const int along = std::abs(toward.x) > std::abs(toward.y) ? 0 : 1, across = 1 - along;
    // With the sun overhead no hill casts a shadow, and the blue stays as painted.
    if (std::abs(toward[along]) < 1e-4f) return;
    // `fall` is the height a ray loses per line: with 2 m cells and a sun at (0.8, 0.6, 0) it is
    // 0.6 / 0.4 = 1.5 m.
    const float slant = toward[across] / std::abs(toward[along]), fall = toSun.y / std::abs(toward[along]);
    const int side = slant < 0 ? -1 : 1;

    // Far below any ground, so the line nearest the sun starts fully lit.
    std::vector<float> before(size[across], -1e9f), ceiling(before);
    for (int line = 0; line < size[along]; ++line) {
        glm::ivec2 texel(toward[along] > 0 ? size[along] - 1 - line : line);
        for (int i = 0; i < size[across]; ++i) {
            texel[across] = i;
            const float beside = before[std::clamp(i + side, 0, size[across] - 1)];
            const float shadow = lerp(before[i], beside, std::abs(slant)) - fall;
            const float height = data.heightAt(Vec2(texel) * cell);
            // Ground 1 m below the shadow's top gets 1 - 1 / 2.5 = 0.6 of the sun, and from 2.5 m
            // down none.
            map.at(texel.x, texel.y).b = roundToInt(255 * clamp01(1 - (shadow - height) / penumbra));
            ceiling[i] = std::max(shadow, height);
        }
        // Two lines are needed because a texel also reads its neighbour from the line before,
        // which must not be overwritten yet.
        std::swap(before, ceiling);
    }
}

Vec3 averageOf(const Texture& texture) {
    glm::dvec3 sum(0);
    for (const Pixel& pixel : texture.pixels) sum += glm::dvec3(pixel);
    return sum / (255.0 * std::max<std::size_t>(texture.pixels.size(), 1));
}

// The small addition keeps a black layer from causing a division by zero.
float brightness(Vec3 color) { return color.r + color.g + color.b + 0.01f; }

}  // namespace

Asset<Texture> makeGroundMap(const TerrainData& data, Vec3 toSun) {
    const glm::ivec2 size = min(data.points, largestMap);
    const auto map = paint(size, Texture::Wrap::Clamp, [&](glm::ivec2 texel) {
        // Multiplied before dividing, so both edges are met exactly: of 2049 points, texel 512 of
        // 1025 reads point 1024.
        const glm::ivec2 point = texel * (data.points - 1) / (size - 1);
        const Vec3 normal = data.normal(point.x, point.y) * 0.5f + 0.5f;
        return toPixel({normal.x, normal.z, 1, 1});
    });
    map->mipmaps = false;
    shade(*map, data, toSun);
    return map;
}

LayerMaps::LayerMaps(const TerrainData& data) {
    const int count = std::min<int>({data.layerCount, TerrainData::mostLayers, int(data.layers.size())});
    std::vector<Vec3> averages;
    for (int layer = 0; layer < count; ++layer) averages.push_back(averageOf(*data.layers[layer]));
    const auto weight = [&](glm::ivec2 point, int layer) {
        return data.weights[(point.y * data.weightPoints.x + point.x) * data.layerCount + layer];
    };
    const auto pattern = [&](glm::ivec2 texel, int layer) {
        const glm::ivec2 at = texel * data.layers[layer]->size() / patternSide;
        const float share =
            brightness(data.layers[layer]->get(at.x, at.y).rgb()) / brightness(averages[layer]);
        // Halved to leave room for brighter spots: the average lands near 128, and twice the
        // average or more at 255.
        return roundToInt(255 * clamp01(share / 2));
    };
    const auto addPair = [&](glm::ivec2 size, Texture::Wrap wrap, const auto& valueAt) {
        for (const int first : {0, 4})
            details.push_back(paint(size, wrap, [&](glm::ivec2 texel) {
                Pixel pixel(0);
                // With 6 layers the second texture fills two channels; with 4 or fewer it stays
                // zero but is still added, so `details` keeps its fixed order.
                for (int i = 0; i < std::min(4, count - first); ++i) pixel[i] = valueAt(texel, first + i);
                return pixel;
            }));
    };
    colors = paint(data.weightPoints, Texture::Wrap::Clamp, [&](glm::ivec2 point) {
        // Alpha gathers the total weight, so weights of 200 and 50 mix as 0.8 and 0.2. Its small
        // start avoids dividing by zero where no layer has weight.
        Vec4 sum(0, 0, 0, 1e-3f);
        for (int layer = 0; layer < count; ++layer)
            sum += Vec4(averages[layer], 1) * float(weight(point, layer));
        return toPixel(Color::from(sum / sum.a));
    });
    addPair(data.weightPoints, Texture::Wrap::Clamp, weight);
    addPair(glm::ivec2(patternSide), Texture::Wrap::Repeat, pattern);
}

}  // namespace vesk
