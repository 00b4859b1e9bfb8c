/*
 * Turns SVG text into textures of whatever size is asked for, and keeps the latest few. `fromSvg`
 * draws the picture once at its natural size, which proves the text and gives `size_`; `texture`
 * later rewrites the root tag and draws again. A sprite made from a texture has no SVG text, and
 * so returns that one texture for any size.
 */
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include "engine/render/surface.h"

namespace vesk {
namespace {

constexpr std::size_t mostSizesKept = 8;
constexpr int largestSide = 4096;

/// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
void bleedColors(Texture& texture) {
    const glm::ivec2 last = texture.size() - 1;
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            // Filled pixels keep an alpha of 0 and so are never taken as a source themselves:
            // working in place, colour spreads by just one pixel. With no visible neighbour the
            // pixel turns clear white.
            if (texture.at(x, y).a) continue;
            Pixel strongest{255, 255, 255, 0};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, last.y); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, last.x); ++column)
                    if (texture.at(column, row).a > strongest.a) strongest = texture.at(column, row);
            texture.at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Asset<Texture> rasterise(const std::string& svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface = ownSurface(IMG_LoadSVG_RW(stream));
    if (stream) SDL_RWclose(stream);
    if (!surface) return nullptr;
    const auto texture = std::make_shared<Texture>(toTexture(*surface));
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    bleedColors(*texture);
    return texture;
}

/// The same drawing, stretched to exactly that size.
std::string stretched(const std::string& svg, Vec2 from, glm::ivec2 to) {
    const std::size_t tag = svg.find("<svg"), body = svg.find('>', tag);
    std::string attributes = svg.substr(tag + 4, body - tag - 4);
    // Without a viewBox a new width would only resize the canvas. A 10 by 20 drawing gets "0 0 10
    // 20", which is then scaled to the new size.
    if (attributes.find("viewBox") == std::string::npos)
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", from.x, from.y);
    // Of two attributes with one name, the rasteriser takes the later.
    return fmt::format(R"(<svg{} width="{}" height="{}" preserveAspectRatio="none"{})", attributes, to.x,
                       to.y, svg.substr(body));
}

}  // namespace

Sprite::Sprite(Asset<Texture> texture) : size_(texture->size()), kept_{std::move(texture)} {}

Asset<Sprite> Sprite::fromSvg(const Data& text) {
    const Asset<Texture> picture =
        text.text().find("</svg>") == std::string::npos ? nullptr : rasterise(text.text());
    if (!picture) text.fail("this is not an SVG picture with a size");
    const auto sprite = std::make_shared<Sprite>(picture);
    sprite->svg_ = text.text();
    return sprite;
}

Asset<Texture> Sprite::texture(glm::ivec2 pixels) {
    const std::scoped_lock lock(mutex_);
    if (svg_.empty()) return kept_.back();
    // Clamped before the search, so that an oversized request finds the texture kept for the
    // limit: 5000 by 0 becomes 4096 by 1.
    pixels = clamp(pixels, 1, largestSide);
    if (const auto found = std::ranges::find(kept_, pixels, &Texture::size); found != kept_.end()) {
        // Moves the hit to the back: asking for A in A, B, C leaves B, C, A. The front is thus the
        // least recently used, and the first to go.
        std::rotate(found, found + 1, kept_.end());
    } else if (Asset<Texture> made = rasterise(stretched(svg_, size_, pixels))) {
        if (kept_.size() == mostSizesKept) kept_.erase(kept_.begin());
        kept_.push_back(std::move(made));
    }
    // If drawing failed, this is the size used last. The list is never empty, as an entry is
    // dropped only when another is about to be added.
    return kept_.back();
}

Asset<Sprite> makeSprite(const Data& data, Resources& resources) {
    return data.isScalar() ? Sprite::fromSvg(data)
                           : std::make_shared<Sprite>(resources.get<Texture>(data.at("texture")));
}

}  // namespace vesk
