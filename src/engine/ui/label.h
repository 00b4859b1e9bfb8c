#pragma once

#include "engine/render/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace vesk {

struct TextBlock;

/// Text, which shrinks where it would not fit.
class Label final : public Graphic {
public:
    std::string text;
    std::string term;  ///< a translation term, shown in place of `text`
    float size = 24;
    Face face = Face::Regular;
    Anchor align;
    bool wrap = false;
    bool markup = true;  ///< `<b>` and `<color=amber>`; off for text from outside
    float tracking = 0;  ///< extra room between letters, as a share of the size
    float lineHeight = 1.25f;
    float shadow = 0;  ///< opacity of a drop shadow, for text over the scenery

    Label() { color = Color::hex(0xF4F1EA); }
    void setText(std::string newText);  ///< and drops the term
    std::string shown() const;          ///< as the player reads it

    void paint(Painter& painter, const Frame& frame) override;

    DERIVED_COMPONENT(Label, Graphic,
                      FIELDS(text, term, size, face, align, wrap, markup, tracking, lineHeight, shadow),
                      OPERATIONS(setText))

private:
    void onStart() override { source(); }  // an unknown term is an error, drawn or not
    const std::string& source() const;
    float heightOf(const TextBlock& block, int pixelSize) const;
    void paintBlock(Painter& painter, const Frame& frame, const TextBlock& block, int pixelSize) const;
};

}  // namespace vesk
