/*
 * Draws letters with SDL_ttf and packs them into square texture pages, so that text can be laid
 * out as quads from few textures. A letter is looked up in the cache first; if it is new, it is
 * rendered, trimmed to its ink, given a place by reserve and copied there. Pages fill in rows from
 * left to right, and a full page gives way to a new one.
 */
#include "engine/render/fonts.h"

#include <bit>

#include <SDL_ttf.h>

#include "engine/render/surface.h"

namespace vesk {
namespace {

constexpr int pageSide = 1024, mostPages = 12, largestSize = 600;
constexpr std::array fontFiles{VESK_FONT_REGULAR, VESK_FONT_BOLD, VESK_FONT_HEADING};

/// The corners of the part of a picture that is not clear.
Box2 inkOf(const Texture& picture) {
    // Starts inside out, so a picture without ink gives an empty box. The far corner is exclusive:
    // a lone pixel at (3, 4) gives (3, 4) to (4, 5).
    Box2 ink{picture.size(), {}};
    for (int y = 0; y < picture.size().y; ++y)
        for (int x = 0; x < picture.size().x; ++x)
            if (picture.at(x, y).a) ink = {min(ink.min, Vec2(x, y)), max(ink.max, Vec2(x + 1, y + 1))};
    return ink;
}

}  // namespace

struct Fonts::Library {
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    std::map<std::pair<Face, int>, Font> fonts;

    Library() { TTF_Init(); }
    ~Library() {
        // Members are destroyed after this body, so without the clear the fonts would be closed
        // after TTF_Quit.
        fonts.clear();
        TTF_Quit();
    }

    TTF_Font* open(Face face, int pixelSize) {
        // Larger requests share the largest font: asking for 900 gives letters and advances of
        // 600.
        pixelSize = std::clamp(pixelSize, 1, largestSize);
        if (const auto found = fonts.find({face, pixelSize}); found != fonts.end())
            return found->second.get();
        const char* file = fontFiles[static_cast<int>(face)];
        Font font(TTF_OpenFont(file, pixelSize), TTF_CloseFont);
        if (!font) throw std::runtime_error(fmt::format("cannot open the font {}", file));
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        return fonts.emplace(std::pair(face, pixelSize), std::move(font)).first->second.get();
    }
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

Glyph Fonts::glyph(Face face, int pixelSize, char32_t letter) {
    const std::tuple key(face, pixelSize, letter);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // Drawing may empty the cache by way of reserve, so it finishes before the new entry is made.
    const Glyph made = draw(face, pixelSize, letter);
    return glyphs_[key] = made;
}

float Fonts::kerning(Face face, int pixelSize, char32_t left, char32_t right) {
    return TTF_GetFontKerningSizeGlyphs32(library_->open(face, pixelSize), left, right);
}

Glyph Fonts::draw(Face face, int pixelSize, char32_t letter) {
    TTF_Font* font = library_->open(face, pixelSize);
    int left = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, &advance);
    Glyph glyph{.advance = static_cast<float>(advance)};
    const Surface surface = ownSurface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    // A letter with nothing to show keeps its advance but no texture, which is how callers tell.
    if (!surface) return glyph;
    const Texture picture = toTexture(*surface);
    const Box2 ink = inkOf(picture);
    if (ink.empty()) return glyph;

    // A clear margin of a pixel lets the edges filter smoothly.
    const glm::ivec2 from = ink.min, size = ink.size(), to = reserve(size + 2) + 1;
    // Only alpha is copied. The page is white throughout, so filtered edges do not darken.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            page_->at(to.x + x, to.y + y).a = picture.at(from.x + x, from.y + y).a;
    page_->markChanged();

    // The picture is shifted where the letter reaches left of the pen, or above the line.
    const Vec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(font), top));
    // Takes in the clear margin: 10 by 12 pixels of ink reserve 12 by 14, and uv and box both grow
    // by one to stay matched.
    const Box2 inPage = Box2{to, to + size}.grown(1);
    glyph.texture = page_;
    glyph.uv = {inPage.min / Vec2(pageSide), inPage.max / Vec2(pageSide)};
    // Rows count downwards but the box's y goes up from the baseline: with pen.y at 50, ink rows
    // 10 to 50 become 0 to 40 before growing.
    glyph.box = Box2{{ink.min.x - pen.x, pen.y - ink.max.y}, {ink.max.x - pen.x, pen.y - ink.min.y}}.grown(1);
    return glyph;
}

glm::ivec2 Fonts::reserve(glm::ivec2 size) {
    // The next row starts below the tallest letter of this one: heights of 20 and 30 move it down
    // by 30.
    if (cursor_.x + size.x > pageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || cursor_.y + size.y > pageSide) {
        // Resizing the window asks for ever new sizes, so the old ones are let go now and then.
        if (++pagesMade_ % mostPages == 0) glyphs_.clear();
        // The full page is replaced, not wiped, because glyphs already handed out still refer to
        // it.
        page_ = std::make_shared<Texture>(glm::ivec2(pageSide), Color{1, 1, 1, 0});
        page_->wrap = Texture::Wrap::Clamp;
        page_->mipmaps = false;
        cursor_ = {};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, cursor_ + glm::ivec2(size.x, 0));
}

}  // namespace vesk
