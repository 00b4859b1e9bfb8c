/*
 * Text is laid out at a pixel size, shrunk until the block fits the box, then drawn as one
 * textured quad per glyph. paint measures in screen pixels at the resting scale and hands the
 * first block that fits, or the smallest, to paintBlock. Both rely on heightOf, so the height that
 * was tested is also the one that is aligned.
 */
#include "engine/ui/label.h"

#include "engine/scene/game.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/translations.h"

namespace vesk {
namespace {

constexpr int smallestPixelSize = 6;

}  // namespace

void Label::setText(std::string newText) {
    text = std::move(newText);
    term.clear();
}

const std::string& Label::source() const { return term.empty() ? text : game().shared<Translations>()[term]; }

std::string Label::shown() const { return markup ? withoutMarkup(source()) : source(); }

// From the top of the first line's capitals to the last baseline, so that centred text looks centred.
float Label::heightOf(const TextBlock& block, int pixelSize) const {
    // Needs at least one line. Only the steps between baselines count lineHeight: three lines at
    // 20 pixels and 1.25 add 2 * 25 = 50 to the height of the capitals.
    return static_cast<float>(pixelSize) *
           (Fonts::capHeight + lineHeight * static_cast<float>(block.lines.size() - 1));
}

void Label::paint(Painter& painter, const Frame& frame) {
    const std::vector<Letter> letters = lettersOf(source(), markup, resources());
    if (letters.empty()) return;
    const Vec2 room = frame.box.size() * frame.restingScale;
    int pixels = std::max(roundToInt(size * frame.restingScale), smallestPixelSize);
    for (;;) {
        const TextBlock block(letters,
                              {face, pixels, tracking * static_cast<float>(pixels), wrap ? room.x : INFINITY},
                              game().shared<Fonts>());
        // A box with no width or height sets no limit that way.
        const bool fits = (room.x <= 0 || block.width() <= room.x + 1) &&
                          (room.y <= 0 || heightOf(block, pixels) <= room.y + 1);
        if (fits || pixels <= smallestPixelSize) return paintBlock(painter, frame, block, pixels);
        // Steps of a twelfth go from 48 to 44, 41 and 38. Below 12 the division gives 0, and
        // without the minimum of 1 the loop would never end.
        pixels -= std::max(pixels / 12, 1);
    }
}

void Label::paintBlock(Painter& painter, const Frame& frame, const TextBlock& block, int pixelSize) const {
    // A frame whose units are the glyphs' pixels. At rest they fall on the screen's.
    Frame pixels = frame;
    // Without the resting scale, the basis keeps only a node's own turn and scale.
    pixels.basis = frame.basis / frame.restingScale;
    if (frame.basis == glm::mat2(frame.restingScale)) pixels.origin = round(frame.origin);
    const Box2 room{frame.box.min * frame.restingScale, frame.box.max * frame.restingScale};
    const auto em = static_cast<float>(pixelSize);
    const float height = heightOf(block, pixelSize);

    const auto paintAll = [&](Vec2 offset, auto colorOf) {
        // The spare height is shared out from the bottom: 0 puts the last baseline on the box's
        // lower edge, 1 puts the first capitals at its top.
        float baseline = room.min.y + (room.size().y - height) * align.min.y + height - Fonts::capHeight * em;
        for (const TextBlock::Line& line : block.lines) {
            const float left = room.min.x + (room.size().x - line.width) * align.min.x;
            for (const auto& [glyph, pen, own] : line.glyphs) {
                const Vec2 at = round(Vec2{left + pen, baseline}) + offset;
                painter.picture(pixels, {glyph.box.min + at, glyph.box.max + at}, glyph.texture, glyph.uv,
                                colorOf(own));
            }
            baseline -= lineHeight * em;
        }
    };
    if (shadow > 0)
        paintAll({0, -std::ceil(em / 20)}, [&](auto) { return Color{0, 0, 0, shadow * color.a}; });
    // Letters with a colour of their own still take the label's alpha, so they fade along with it.
    paintAll({}, [&](std::optional<Color> own) { return own ? own->withAlpha(own->a * color.a) : color; });
}

}  // namespace vesk
