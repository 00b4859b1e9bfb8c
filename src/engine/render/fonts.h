#pragma once

#include "engine/render/texture.h"

namespace vesk {

enum class Face { Regular, Bold, Heading };

/// One letter's picture: white, with its shape in the alpha.
struct Glyph {
    Asset<Texture> texture;  ///< none for a blank
    Box2 uv;                 ///< `min` is the picture's top left, so it goes with (box.min.x, box.max.y)
    Box2 box;                ///< pixels from the pen on the baseline, y up
    float advance = 0;
};

/// The game's typefaces. Letters are drawn as they are first asked for, into a few shared textures.
class Fonts {
public:
    // As shares of the pixel size.
    static constexpr float ascent = 0.93f, descent = 0.24f, capHeight = 0.71f;

    Fonts();
    ~Fonts();

    Glyph glyph(Face face, int pixelSize, char32_t letter);
    float kerning(Face face, int pixelSize, char32_t left, char32_t right);  ///< add it to the pen

private:
    struct Library;
    Glyph draw(Face face, int pixelSize, char32_t letter);
    glm::ivec2 reserve(glm::ivec2 size);

    std::unique_ptr<Library> library_;
    std::map<std::tuple<Face, int, char32_t>, Glyph> glyphs_;
    Asset<Texture> page_;
    glm::ivec2 cursor_;
    int rowHeight_ = 0, pagesMade_ = 0;
};

}  // namespace vesk
