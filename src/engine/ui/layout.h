#pragma once

#include "engine/ui/element.h"

namespace vesk {

/// The root of a screen, scaled so that its layout holds at any size.
class Canvas final : public Component {
public:
    int order = 0;  ///< higher ones lie on top
    Vec2 referenceSize{1280, 720};
    std::optional<float> match;  ///< 0 matches the width, 1 the height; with none, the whole reference fits

    Frame frame() const;

    static constexpr bool showsScene = true;
    COMPONENT(Canvas, FIELDS(order, referenceSize, match))
};

/// A part of the parent, in shares from its bottom left. In data `[left, bottom, right, top]`, or a name:
/// `Center`, `Top`, `BottomLeft` and so on for a point; `TopEdge`, `LeftEdge` and so on, or `Fill`, to
/// stretch.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};
};

template <>
struct Codec<Anchor> {
    static void read(Anchor& anchor, const Data& data, const Reader& reader);
};

/// A node's place within its parent; a node without one fills its parent. The node's own position, scale and
/// turn about z come on top, so tweens can move it without spoiling the layout.
class Rect final : public Component {
public:
    Anchor anchor;
    Vec2 at;                    ///< from the anchor; y is up
    Vec2 size;                  ///< added to what the anchor spans
    Vec4 margin;                ///< taken off left, bottom, right and top
    std::optional<Vec2> pivot;  ///< the anchor's middle unless given

    COMPONENT(Rect, FIELDS(anchor, at, size, margin, pivot))
};

/// Gives each active child a slot of its own, in which its `Rect` places it.
class Arrangement : public Component {
public:
    virtual Box2 slotFor(const Node& child, const Box2& whole) const = 0;
};

/// A row from the left or a column from the top, each child as long as its `Rect`'s size.
class Stack final : public Arrangement {
public:
    enum class Direction { Column, Row };
    enum class Align { Start, Center, End };

    Direction direction = Direction::Column;
    Align align = Align::Start;
    float spacing = 16;

    Box2 slotFor(const Node& child, const Box2& whole) const override;

    COMPONENT(Stack, FIELDS(direction, align, spacing))
};

/// Equal cells that fill the node, row by row from the top left.
class GridLayout final : public Arrangement {
public:
    int columns = 1, rows = 1;
    Vec2 spacing{16};

    Box2 slotFor(const Node& child, const Box2& whole) const override;

    COMPONENT(GridLayout, FIELDS(columns, rows, spacing))
};

/// Fades or switches off everything below it at once.
class CanvasGroup final : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void adjust(Frame& frame) const override;

    COMPONENT(CanvasGroup, FIELDS(alpha, interactable, blocksRaycasts))
};

/// Hides whatever reaches beyond its node.
class Mask final : public Element {
public:
    void adjust(Frame& frame) const override { frame.clip = frame.clip.overlap(frame.bounds()); }

    COMPONENT(Mask)
};

}  // namespace vesk
