/*
 * Turns a string into letters that each carry their style, and sets such letters in lines with a
 * pen position for each glyph. `lettersOf` and `withoutMarkup` share `takeTag`, so both agree on
 * what is a tag and what is plain text.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/codec.h"
#include "engine/core/utf8.h"

namespace vesk {
namespace {

/// Takes a tag off the front, if one stands there, and gives what its brackets hold.
std::optional<std::string_view> takeTag(std::string_view& text) {
    // Reads the first byte unchecked, so the text must not be empty; both callers loop only while
    // something is left. An unknown tag such as "<i>" is not taken and ends up as ordinary
    // letters.
    const auto end = text[0] == '<' ? text.find('>') : text.npos;
    if (end == text.npos) return std::nullopt;
    const std::string_view tag = text.substr(1, end - 1);
    if (tag != "b" && tag != "/b" && tag != "/color" && !tag.starts_with("color=")) return std::nullopt;
    text.remove_prefix(end + 1);
    return tag;
}

}  // namespace

std::vector<Letter> lettersOf(std::string_view text, bool markup, Resources& resources) {
    std::vector<Letter> letters;
    // One style and no stack: "</color>" goes back to no colour at all, even inside another colour
    // tag.
    Letter style{};
    while (!text.empty()) {
        const auto tag = markup ? takeTag(text) : std::nullopt;
        if (!tag)
            letters.push_back({takeLetter(text), style.bold, style.color});
        else if (tag == "b" || tag == "/b")
            style.bold = tag == "b";
        else
            style.color =
                tag == "/color" ? std::nullopt : std::optional(read<Color>(tag->substr(6), resources));
    }
    return letters;
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (takeTag(text)) continue;
        // Going byte by byte is fine for UTF-8, since no byte of a longer letter can equal '<'.
        plain += text[0];
        text.remove_prefix(1);
    }
    return plain;
}

// Starts with one line, so even an empty text has one; `lines.back()` and the maximum in `width`
// depend on that.
TextBlock::TextBlock(std::span<const Letter> letters, const Style& style, Fonts& fonts) : lines(1) {
    float pen = 0;
    std::size_t lastSpace = 0;  // 0 while this line has none
    Line beforeSpace;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        Line& line = lines.back();
        // Saves the line as it was before the space, to return to if the next word does not fit.
        if (letter.code == ' ') std::tie(lastSpace, beforeSpace) = std::pair(i, line);
        if (letter.code != '\n') {
            const Face face = letter.bold && style.face == Face::Regular ? Face::Bold : style.face;
            if (!line.glyphs.empty())
                pen += fonts.kerning(face, style.size, letters[i - 1].code, letter.code);
            line.glyphs.push_back({fonts.glyph(face, style.size, letter.code), pen, letter.color});
            // The width leaves out the tracking after the last letter: two letters with an advance
            // of 10, a tracking of 2 and no kerning stand at 0 and 12 and measure 22.
            line.width = pen + line.glyphs.back().glyph.advance;
            pen = line.width + style.tracking;
            // A word without a space before it on its line runs past the wrap width. Otherwise the
            // line goes back to before the space and the loop resumes after it: if the "d" of "ab
            // cd" overflows at index 4, the line becomes "ab", `i` returns to 2 and "c" opens the
            // next line.
            if (line.width <= style.wrapWidth || lastSpace == 0) continue;
            line = beforeSpace;
            i = lastSpace;
        }
        lines.emplace_back();
        pen = 0;
        lastSpace = 0;
    }
}

float TextBlock::width() const { return std::ranges::max(lines, {}, &Line::width).width; }

}  // namespace vesk
