/*
 * Builds textures from a fill colour, a sprite's pixels or a bare size for a camera to draw into,
 * and measures how much of a picture shows. An empty pixel array is what marks a render target, so
 * the measuring skips those. The measurement is kept per revision, so edits to pixels need
 * markChanged() before it is asked for again.
 */
#include "engine/render/texture.h"

#include "engine/core/codec.h"
#include "engine/render/sprite.h"

namespace vesk {
namespace {

struct TextureRecipe {
    Asset<Sprite> sprite;
    std::optional<Vec2> size, target;
    Texture::Wrap wrap = Texture::Wrap::Repeat;
    bool mipmaps = true;
    RECORD(TextureRecipe, FIELDS(sprite, size, target, wrap, mipmaps))
};

}  // namespace

Texture::Texture(glm::ivec2 size, Color fill) : size_(glm::max(size, 1)) {
    // At least one texel each way keeps an ordinary texture from passing for a render target.
    pixels.assign(static_cast<std::size_t>(size_.x) * size_.y, toPixel(fill));
}

Texture::Outline Texture::outline() const {
    if (isRenderTarget()) return {};
    // The far side of each texel that shows, with a texel more for the filtering.
    const Vec2 texel = 2.f / Vec2(size_);
    Outline shown{0, 0, {Vec2(size_), Vec2(0)}};
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            if (at(x, y).a == 0) continue;
            // Half a texel reaches the far side and one more is margin: 8 texels wide, x = 5 gives
            // 0.375 + 0.375 = 0.75.
            const Vec2 reach = abs((Vec2(x, y) + 0.5f) * texel - 1.f) + texel * 1.5f;
            shown.side = std::max({shown.side, reach.x, reach.y});
            shown.corner = std::max(shown.corner, reach.x + reach.y);
            shown.within = {min(shown.within.min, Vec2(x - 1, y - 1)),
                            max(shown.within.max, Vec2(x + 2, y + 2))};
        }
    }
    shown.side = std::min(shown.side, 1.f);
    // With no texel showing, this box stays inside out, from 1 to 0.
    shown.within = {clamp(shown.within.min / Vec2(size_), 0.f, 1.f),
                    clamp(shown.within.max / Vec2(size_), 0.f, 1.f)};
    return shown;
}

const Texture::Outline& Texture::keptOutline() const {
    return kept_.of(revision, [this] { return outline(); });
}

Asset<Texture> Texture::renderTarget(glm::ivec2 size) {
    const auto target = std::make_shared<Texture>(glm::ivec2(1));
    target->size_ = glm::max(size, 1);
    // The size stays while the pixels go, so at() has nothing to index here.
    target->pixels.clear();
    target->wrap = Wrap::Clamp;
    target->mipmaps = false;
    return target;
}

Asset<Texture> makeTexture(const Data& data, Resources& resources) {
    const auto recipe =
        data.isScalar() ? TextureRecipe{Sprite::fromSvg(data)} : read<TextureRecipe>(data, resources);
    // A target wins over a sprite, and the recipe's wrap and mipmaps are not applied to it.
    if (recipe.target) return Texture::renderTarget(*recipe.target);
    if (!recipe.sprite) data.fail("a texture needs a sprite or a target");
    // A copy, so the settings below leave the sprite's own texture alone.
    const auto texture =
        std::make_shared<Texture>(*recipe.sprite->texture(recipe.size.value_or(recipe.sprite->size())));
    texture->wrap = recipe.wrap;
    texture->mipmaps = recipe.mipmaps;
    return texture;
}

}  // namespace vesk
