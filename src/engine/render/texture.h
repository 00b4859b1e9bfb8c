#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/resources.h"
#include "engine/render/revision.h"

namespace vesk {

using Pixel = glm::u8vec4;  ///< sRGB with straight alpha

inline Pixel toPixel(Color color) { return Pixel(clamp(color.rgba(), 0.f, 1.f) * 255.f + 0.5f); }
inline Color toColor(Pixel pixel) { return Color::from(Vec4(pixel) / 255.f); }

/// A picture: pixels in rows from the top, or whatever a camera draws into it.
///
/// In data it is an SVG file of `textures/`, or `{sprite: NAME, size: [128, 128]}`, or `{target: [512, 256]}`
/// for a camera. The maps may also give `wrap` and `mipmaps`.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    explicit Texture(glm::ivec2 size, Color fill = {});
    static Asset<Texture> renderTarget(glm::ivec2 size);

    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    std::vector<Pixel> pixels;  ///< none in a render target
    Revision revision;

    glm::ivec2 size() const { return size_; }
    bool isRenderTarget() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[y * size_.x + x]; }
    Pixel at(int x, int y) const { return pixels[y * size_.x + x]; }
    void set(int x, int y, Color color) { at(x, y) = toPixel(color); }
    Color get(int x, int y) const { return toColor(at(x, y)); }
    /// Call it after editing a texture that may have been drawn.
    void markChanged() { revision.advance(); }

    /// Where the picture shows anything, in half sizes of the whole: within `side` of the middle across, and
    /// within `corner` along a diagonal (x + y). A round puff leaves a quarter of its square clear.
    struct Outline {
        float side = 1, corner = 2;
        Box2 within{{0, 0}, {1, 1}};  ///< in uv, whose y runs down: round every texel that shows
    };
    const Outline& keptOutline() const;  ///< measured once for each change; for the main thread

private:
    Outline outline() const;

    glm::ivec2 size_;
    Kept<Outline> kept_;
};

Asset<Texture> makeTexture(const Data& recipe, Resources& resources);

}  // namespace vesk
