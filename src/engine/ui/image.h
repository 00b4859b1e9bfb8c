#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace vesk {

/// Something on a canvas that has a colour.
class Graphic : public Element {
public:
    Color color;

    COMPONENT(Graphic, FIELDS(color))
};

/// A sprite or a texture, tinted by its colour; with neither, a plain box.
class Image final : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    Asset<Sprite> sprite;
    Asset<Texture> texture;
    bool keepAspect = true;  ///< of a sprite

    // Of a plain box.
    float radius = 0;
    float border = 0;                              ///< above 0, only an outline that thick
    float softness = 0;                            ///< blurs the edge, for shadows and glows
    std::optional<Color> bottomColor, rightColor;  ///< `color` fades to either

    float fillAmount = 1;
    Fill fill =
        Fill::Horizontal;  ///< from the left, from the bottom, or clockwise from the top (pictures only)
    bool blocks = false;   ///< pointers and the focus reach nothing beneath it

    void paint(Painter& painter, const Frame& frame) override;
    bool catchesPointer() const override { return blocks; }

    DERIVED_COMPONENT(Image, Graphic,
                      FIELDS(sprite, texture, keepAspect, radius, border, softness, bottomColor, rightColor,
                             fillAmount, fill, blocks))

private:
    Color colorAt(Vec2 share) const;
    Box2 filledPart(Box2 box) const;
    void paintPicture(Painter& painter, const Frame& frame) const;
};

}  // namespace vesk
