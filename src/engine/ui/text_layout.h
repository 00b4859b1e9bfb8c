#pragma once

#include <optional>

#include "engine/render/fonts.h"

namespace vesk {

struct Letter {
    char32_t code;
    bool bold = false;
    std::optional<Color> color;
};

/// Decodes UTF-8. With `markup`, `<b>` and `<color=amber>` with their closing tags set the style.
std::vector<Letter> lettersOf(std::string_view text, bool markup, Resources& resources);

/// The text without its markup.
std::string withoutMarkup(std::string_view text);

/// Letters set in lines, in pixels.
struct TextBlock {
    struct Style {
        Face face;
        int size;
        float tracking;   ///< added after each letter
        float wrapWidth;  ///< infinite for no wrapping
    };
    struct Placed {
        Glyph glyph;
        float pen;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };

    TextBlock(std::span<const Letter> letters, const Style& style, Fonts& fonts);
    float width() const;

    std::vector<Line> lines;
};

}  // namespace vesk
